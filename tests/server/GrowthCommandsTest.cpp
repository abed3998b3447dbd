/*
 * Drives the commands that feed, fuse, enchant and sell heroes through a test server and compares
 * replies and account with amounts worked out from the level table. The fixture grants gold and
 * rubies, and its helper adds heroes through Arrange and returns their unique indices, which the
 * tests put into requests. One test sends requests that must be refused; the others check what
 * accepted ones change and charge.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tables/data/GrowthRules.h"
#include "tables/data/LevelRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class GrowthCommands : public testing::Test {
protected:
    GrowthCommands() {
        m_Server.Arrange([](Call& call) {
            call.account.Grant(Currency::Gold, 500'000'000);
            call.account.Grant(Currency::Ruby, 1'000'000);
        });
    }

    /// A hero without options, of a kind born at `born`.
    int Give(int grade, int level, int born = 1, int lock = Hero::kFree) {
        // The hero is given no level, only the lowest experience of that level. Its index leaves
        // the lambda by reference, so Arrange has to run the lambda before it returns.
        int uniqueIndex = 0;
        m_Server.Arrange([&](Call& call) {
            const Hero hero{.m_CharIndex = call.RandomKind(born).m_Index,
                            .m_Exp = Level(level).m_iMinExp,
                            .m_Grade = grade,
                            .m_Lock = lock};
            uniqueIndex = call.account.AddHero(hero).m_UniqueIndex;
        });
        return uniqueIndex;
    }

    const CharLevelTable& Level(int level) const { return *m_Server.Tables().Find_LVT_Table(level); }

    ReplyPacket Send(const std::string& command, int target, const std::vector<int>& resources = {}) {
        return m_Server.Send(command, {{"TargetCharUniqueIndex", target}, {"ResourceCharUniqueIndex", resources}});
    }

    bool Refuses(const std::string& command, int target, const std::vector<int>& resources) {
        return m_Server.Refuses(command, {{"TargetCharUniqueIndex", target}, {"ResourceCharUniqueIndex", resources}});
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a newly constructed
    // server and the grants above.
    TestServer m_Server;
};

TEST_F(GrowthCommands, ForgedRequestsAreRefusedAndCostNothing) {
    const int novice = Give(2, 1), food = Give(1, 1), capped = Give(2, 20), cappedTwin = Give(2, 20);
    const int master = Give(10, 100, 7), masterFood = Give(10, 1);
    const int locked = Give(1, 1, 1, Hero::kLocked), stored = Give(1, 1, 1, Hero::kStored);
    const int fielded = m_Server.Me().m_Decks.m_Party[0], foreign = 9999;
    // The loop runs while the size is at most kMaxResourceHeroes, so it ends one hero over the
    // limit: a limit of 5 would create 6.
    std::vector<int> crowd;
    while (crowd.size() <= kMaxResourceHeroes) crowd.push_back(Give(1, 1));

    // Rows share heroes such as food and novice, which relies on refused requests leaving them in
    // the account. A request that went through could use up the food, and later rows would then be
    // refused for the wrong reason.
    const struct {
        const char* m_Forgery;
        const char* m_Command;
        int m_Target;
        std::vector<int> m_Resources;
    } cases[] = {
        {"someone else's target", "enchantchar", foreign, {food}},
        {"someone else's food", "enchantchar", novice, {food, foreign}},
        {"locked food", "enchantchar", novice, {food, locked}},
        {"stored food", "enchantchar", novice, {stored}},
        {"food from the party", "enchantchar", novice, {fielded}},
        {"one hero twice", "enchantchar", novice, {food, food}},
        {"the target as its own food", "enchantchar", novice, {novice}},
        {"no food", "enchantchar", novice, {}},
        {"too much food", "enchantchar", novice, crowd},
        {"a target at its cap", "enchantchar", capped, {food}},
        {"a locked hero for sale", "sellchar", 0, {food, locked}},
        {"one hero sold twice", "sellchar", 0, {food, food}},
        {"a target below its cap", "upgradechar", novice, {capped}},
        {"a resource below its cap", "upgradechar", capped, {novice}},
        {"a resource of another grade", "upgradechar", capped, {master}},
        {"fusion with itself", "upgradechar", capped, {capped}},
        {"a grade past the highest", "rubyupgradechar", master, {}},
        {"a target below level 100", "enchantlevelchar", capped, {masterFood}},
        {"a resource below grade 10", "enchantoptionchar", master, {capped}},
        {"a target below level 100", "rubyenchantoptionchar", capped, {}},
        {"a kind that cannot evolve", "chardefaultgradeup", capped, {master}},
        {"a resource of another birth", "chardefaultgradeup", master, {masterFood}},
    };
    for (const auto& forged : cases) {
        EXPECT_TRUE(Refuses(forged.m_Command, forged.m_Target, forged.m_Resources))
            << forged.m_Command << ": " << forged.m_Forgery;
    }
    for (const int feathers : {-1, 0, 1}) {
        EXPECT_TRUE(m_Server.Refuses("enchantcharblackfeather",
                                     {{"TargetCharUniqueIndex", novice}, {"NeedBlackFeatherCnt", feathers}}));
    }
    EXPECT_TRUE(m_Server.Refuses("getcardchar", {{"CardIndex", 0}}));
    EXPECT_TRUE(m_Server.Refuses("setmasterchar", {{"CharIndex", -1}}));

    // The money goes last, so that the refusals above cannot come from an empty balance.
    m_Server.Arrange([](Call& call) { call.account.m_Balances = {}; });
    EXPECT_TRUE(Refuses("enchantchar", novice, {food}));
    EXPECT_TRUE(Refuses("upgradechar", capped, {cappedTwin}));
    EXPECT_TRUE(Refuses("enchantlevelchar", master, {masterFood}));
    EXPECT_TRUE(Refuses("rubyupgradechar", capped, {}));
}

TEST_F(GrowthCommands, ASaleIsPricedByTheServer) {
    const std::vector heroes{Give(1, 1), Give(1, 1, 7), Give(1, 1, 8), Give(1, 1, 8)};
    const Account before = m_Server.Me();
    m_Server.Send("sellchar", {{"ResourceCharUniqueIndex", heroes}, {"GoldValue", 999'999'999}, {"RubyValue", 99'999}});
    // The cast drops the fraction per hero, before the factor of four: a price of 10.6 would add
    // 40, not 42. The values sent by the client must not show up in either balance.
    const auto each = static_cast<std::int64_t>(std::pow(Level(5).m_iNextLevelNeedExp, 1.5));
    EXPECT_EQ(m_Server.Me().Gold(), before.Gold() + 4 * each);
    EXPECT_EQ(m_Server.Me().Rubies(), before.Rubies() + 3500);
    EXPECT_EQ(m_Server.Me().m_Heroes.size(), before.m_Heroes.size() - 4);
}

TEST_F(GrowthCommands, FeedingStopsAtTheCapButChargesForAllTheFood) {
    const std::int64_t gold = m_Server.Me().Gold();
    const ReplyRow fed = Send("enchantchar", Give(9, 89), {Give(10, 100)}).Row();
    // The grade 9 hero may not pass level 90, so its experience ends exactly at that level's
    // minimum and the surplus is dropped.
    EXPECT_EQ(fed.Int(2), Level(90).m_iMinExp);
    // Ten gold is charged per point the food is worth, not per point gained. The halving is done
    // in integers before the factor: a minimum of 101 counts as 50 points and costs 500, not 505.
    EXPECT_EQ(gold - fed.Long(3), 10 * (Level(91).m_iNextLevelNeedExp + Level(100).m_iMinExp / 2));
}

TEST_F(GrowthCommands, EnchantingIsSureAtFirstPaidForWhenItFailsAndEndsAtTen) {
    const int hero = Give(10, 100);
    // At 18,000 rubies a try, the fixture's million pays for 55 tries; the larger grant keeps an
    // unlucky run from ending on an empty balance.
    m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Ruby, 100'000'000); });
    const std::int64_t rubies = m_Server.Me().Rubies();
    int tries = 0;
    for (int level = 0; level < kMaxEnchantLevel; ++tries) {
        const ReplyRow row = Send("rubyenchantlevelchar", hero).Row();
        // Reads level before the next line raises it: tries from levels 0, 1 and 2 must succeed,
        // later ones may fail.
        ASSERT_TRUE(row.Flag(2) || level >= 3);
        // The flag adds 1 or 0, so a failed try must report the old level.
        ASSERT_EQ(row.Int(3), level += row.Flag(2));
    }
    // Holds only if at least one try failed, so the charge checked next covers failures too.
    EXPECT_GT(tries, kMaxEnchantLevel);
    EXPECT_EQ(m_Server.Me().Rubies(), rubies - 18'000 * tries);
    EXPECT_TRUE(Refuses("rubyenchantlevelchar", hero, {}));
}

}  // namespace
}  // namespace crownlane::server
