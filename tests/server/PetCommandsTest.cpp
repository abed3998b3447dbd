/*
 * Feeds runes to the pets, buys a pet category and enchants it, checking that prices come from the
 * server's tables and not from the request. Feeding adds to one experience value shared by the
 * pets, buying sets a category's level to 1, and enchanting may raise that level. The fixture
 * gives plenty of gold and rubies but just ten runes, so each test can count what is used.
 */
#include <gtest/gtest.h>

#include "tables/data/ItemRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr const char* kCategory = "PetCategoryIndex";

class PetCommands : public testing::Test {
protected:
    PetCommands() {
        m_Server.Arrange([this](Call& call) {
            call.account.Grant(Currency::Gold, 1'000'000'000);
            call.account.Grant(Currency::Ruby, 100'000);
            call.account.m_Belongings.m_Runes.Set(Rune(3).m_iIndex, 10);
        });
    }

    // Returns the first rune in the table with this grade; one must exist, as the result is
    // dereferenced.
    const RuneTable& Rune(int grade) const {
        return *m_Server.Tables().m_RNT.FindIf([&](const RuneTable& rune) { return rune.RuneGrade == grade; });
    }
    const PetTable& Pet(int category, int level = 1) const {
        return *m_Server.Tables().Find_PET_Table_Category(category, level);
    }

    TestServer m_Server;
};

TEST_F(PetCommands, RunesFeedThePetsThatOpenABoughtAndEnchantedCategory) {
    const std::int64_t gold = m_Server.Me().Gold();
    // Six of the ten runes are used, so four are left. The request claims grade 1 for a rune of
    // grade 3, and the gold taken must still be that of grade 3.
    const ReplyRow fed =
        m_Server.Send("addpetexp", {{"RuneIndex", Rune(3).m_iIndex}, {"extractcnt", 6}, {"runegrade", 1}}).Row();
    EXPECT_EQ(fed.Int(2), 4);
    EXPECT_EQ(fed.Long(3), gold - PetFeedGold(3, 6)) << "the grade is the table's, not the one sent";
    EXPECT_FLOAT_EQ(m_Server.Me().m_Belongings.m_PetExp, 600) << "enough for the second category";

    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow bought = m_Server.Send("unlockpet", {{kCategory, 1}, {"NeedRuby", 1}}).Row();
    EXPECT_EQ(bought.Long(2), rubies - Pet(1).m_NeedRuby) << "the table's price, not the one sent";
    EXPECT_EQ(m_Server.Me().m_Belongings.m_PetLevels[1], 1);

    // Each try costs the same; level 1 always succeeds, later ones may not.
    int successes = 0, failures = 0;
    // Stops at the top level, where a further try would be refused, or after 40 tries.
    for (int tries = 0; tries < 40 && m_Server.Me().m_Belongings.m_PetLevels[1] < kPetMaxLevel; ++tries) {
        const std::int64_t before = m_Server.Me().Rubies();
        const ReplyRow tried = m_Server.Send("enchantpet", {{kCategory, 1}}).Row();
        EXPECT_EQ(tried.Long(2), before - kPetEnchantRubies);
        (tried.Int(3) == 1 ? successes : failures) += 1;
        // The level in the reply must match the stored one after a failed try as well as after a
        // success.
        EXPECT_EQ(tried.Int(4), m_Server.Me().m_Belongings.m_PetLevels[1]);
    }
    EXPECT_GE(successes, 1);
    // At least one failure is needed, or the loop would not have shown that a failed try is
    // charged too.
    EXPECT_GE(failures, 1);
}

TEST_F(PetCommands, ForgedPetRequestsAreRefusedAndCostNothing) {
    const auto refuses = [&](const char* command, TestServer::Keys keys) { return m_Server.Refuses(command, keys); };
    // Finds the first category from 1 on that needs more than level 1, whatever the table holds,
    // so that the account's level is what refuses it.
    int locked = 1;
    while (Pet(locked).m_NeedLevel <= 1) ++locked;
    EXPECT_TRUE(refuses("unlockpet", {{kCategory, locked}, {"NeedRuby", 1}})) << "below its level";
    EXPECT_TRUE(refuses("unlockpet", {{kCategory, 13}, {"NeedRuby", 1}})) << "no such category";
    EXPECT_TRUE(refuses("enchantpet", {{kCategory, 0}})) << "not owned";
    // Category 0 is put at the top level for the next two refusals. Category 2 is owned and can
    // still rise, which the last check needs.
    m_Server.Arrange([](Call& call) {
        call.account.m_Belongings.m_PetLevels.Set(0, kPetMaxLevel);
        call.account.m_Belongings.m_PetLevels.Set(2, 1);
    });
    EXPECT_TRUE(refuses("enchantpet", {{kCategory, 0}})) << "at the top level";
    EXPECT_TRUE(refuses("unlockpet", {{kCategory, 0}, {"NeedRuby", 1}})) << "owned";
    // Eleven is one more than the fixture gave.
    EXPECT_TRUE(refuses("addpetexp", {{"RuneIndex", Rune(3).m_iIndex}, {"extractcnt", 11}, {"runegrade", 3}}))
        << "more runes than owned";
    m_Server.Arrange([](Call& call) {
        call.account.m_Balances = {};
        // One gold less than a single grade 3 rune costs, so the grade 1 in the request must not
        // lower the price.
        call.account.Grant(Currency::Gold, PetFeedGold(3, 1) - 1);
        call.account.Grant(Currency::Ruby, kPetEnchantRubies - 1);
    });
    EXPECT_TRUE(refuses("addpetexp", {{"RuneIndex", Rune(3).m_iIndex}, {"extractcnt", 1}, {"runegrade", 1}}))
        << "gold short, by the table's grade";
    // Nothing else stands against enchanting category 2, so the one missing ruby is the reason.
    EXPECT_TRUE(refuses("enchantpet", {{kCategory, 2}})) << "rubies short";
}

}  // namespace
}  // namespace crownlane::server
