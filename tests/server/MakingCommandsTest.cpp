/*
 * Makes equipment, dresses, suits and goods from the recipe table and checks what each making
 * costs and gives. The fixture makes the account rich in gold and materials, so that a refusal
 * comes from the rule under test unless a test takes something away first. Pieces are owned once
 * and made tier by tier, while goods are made by the count and use only materials. Expected costs
 * are read from the same table rows that the requests name, so the tests follow changes in the
 * table.
 */
#include <gtest/gtest.h>

#include "tables/data/DeckRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

class MakingCommands : public testing::Test {
protected:
    // Gives 10,000 of every material in the table, so that any recipe can be paid for several
    // times.
    MakingCommands() {
        m_Server.Arrange([](Call& call) {
            call.account.Grant(Currency::Gold, 10'000'000'000);
            for (const MaterialItemTable& item : call.tables.m_MIT) {
                call.account.m_Belongings.m_Materials.Set(item.m_iIndex, 10'000);
            }
        });
    }

    // Finds a recipe by what it makes instead of by its index. The combination must exist in the
    // table, because the result is dereferenced without a check.
    const MaterialMixTable& Recipe(int kind, int slot, int tier) const {
        return *m_Server.Tables().m_MIX.FindIf([&](const MaterialMixTable& recipe) {
            return recipe.m_iResultType == kind && recipe.m_Armor_Pos == slot && recipe.m_ArrayIndex == tier;
        });
    }
    const MaterialMixTable& Sword(int tier) const { return Recipe(MaterialMixTable::kEquipment, 0, tier); }

    ReplyRow Make(const MaterialMixTable& recipe) {
        return m_Server.Send("makingitem", {{"MIXIndex", recipe.m_iIndex}, {"MakingCnt", 1}}).Row();
    }
    bool Refuses(const MaterialMixTable& recipe, int count = 1) {
        return m_Server.Refuses("makingitem", {{"MIXIndex", recipe.m_iIndex}, {"MakingCnt", count}});
    }

    TestServer m_Server;
};

TEST_F(MakingCommands, EachTierIsPaidByTheTableAndOwned) {
    // The order matters: the second sword needs the first one to be owned. The dress can begin at
    // tier 1 because its tier 0 is owned from the start.
    for (const MaterialMixTable* recipe : {&Sword(0), &Sword(1), &Recipe(MaterialMixTable::kDress, 40, 1)}) {
        const Account before = m_Server.Me();
        const ReplyRow made = Make(*recipe);
        const Belongings& owned = m_Server.Me().m_Belongings;
        EXPECT_EQ(made.Long(1), before.Gold() - recipe->m_NeedGold);
        EXPECT_EQ(made.Text(2), WireText(owned.m_Equipment));
        // Field 3 is the suit being worn, which making a sword or a dress does not change.
        EXPECT_EQ(made.Int(3), kFirstRovoduvadCostume);
        EXPECT_EQ(owned.m_Equipment[recipe->m_iIndex], 1);
        // The two lists run in parallel: entry `i` of one names the material and entry `i` of the
        // other says how many are taken.
        for (size_t i = 0; i < recipe->m_NeedItemsIndex.size(); ++i) {
            const int item = recipe->m_NeedItemsIndex[i];
            EXPECT_EQ(owned.m_Materials[item], before.m_Belongings.m_Materials[item] - recipe->m_NeedItemsCnt[i]);
        }
    }

    // The worn suit counts as owned, so the next one is its tier 1, and a new suit is worn at once.
    const MaterialMixTable& suit = Recipe(MaterialMixTable::kRovoduvadCostume, 50, 1);
    EXPECT_EQ(Make(suit).Int(3), suit.m_iIndex);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_RovoduvadCostume, suit.m_iIndex);
}

TEST_F(MakingCommands, ForgedMakingsAreRefusedAndCostNothing) {
    // With tier 0 owned and tier 1 not, the next refusals each break one rule: tier 2 skips a
    // step, tier 0 is a repeat, and two of tier 1 is too many of a single piece.
    Make(Sword(0));
    EXPECT_TRUE(Refuses(Sword(2))) << "a tier skipped";
    EXPECT_TRUE(Refuses(Sword(0))) << "an owned tier again";
    EXPECT_TRUE(Refuses(Sword(1), 2)) << "two pieces at once";
    // Owning the sword in slot 0 does not open tier 1 of slot 1, since each slot has its own order
    // of tiers.
    EXPECT_TRUE(Refuses(Recipe(MaterialMixTable::kEquipment, 1, 1))) << "another slot's tier 1 first";
    EXPECT_TRUE(Refuses(Recipe(MaterialMixTable::kDress, 40, 0))) << "the first dress, owned from the start";
    EXPECT_TRUE(m_Server.Refuses("makingitem", {{"MIXIndex", 9999}, {"MakingCnt", 1}})) << "an unknown recipe";
    // Uses the recipe that would be accepted with a count of 1, so only the count can be wrong.
    // "1e0" shows that a number in another notation is not read as 1.
    for (const char* count : {"0", "-1", "", "1e0"}) {
        EXPECT_TRUE(m_Server.Refuses("makingitem", {{"MIXIndex", Sword(1).m_iIndex}, {"MakingCnt", count}})) << count;
    }

    const MaterialMixTable& next = Sword(1);
    m_Server.Arrange([&](Call& call) {
        // One less than needed of the last material tests the exact limit, and also that the check
        // goes through the whole list.
        call.account.m_Belongings.m_Materials.Set(next.m_NeedItemsIndex.back(), next.m_NeedItemsCnt.back() - 1);
    });
    EXPECT_TRUE(Refuses(next)) << "a material short";
    m_Server.Arrange([&](Call& call) {
        // The material is refilled so that the gold, now one below the price, is the only thing
        // missing.
        call.account.m_Belongings.m_Materials.Set(next.m_NeedItemsIndex.back(), 10'000);
        // Clears all balances first, because a grant adds to what is there.
        call.account.m_Balances = {};
        call.account.Grant(Currency::Gold, next.m_NeedGold - 1);
    });
    EXPECT_TRUE(Refuses(next)) << "gold short";
}

TEST_F(MakingCommands, GoodsAreMadeByTheCountForTheirMaterialsAlone) {
    // Returns the first recipe of a kind; for goods, neither slot nor tier matters here.
    const auto goods = [&](int kind) -> const MaterialMixTable& {
        return *m_Server.Tables().m_MIX.FindIf(
            [&](const MaterialMixTable& recipe) { return recipe.m_iResultType == kind; });
    };
    const MaterialMixTable &medal = goods(MaterialMixTable::kMedals), &stone = goods(MaterialMixTable::kSummonStones),
                           &potion = goods(MaterialMixTable::kMPPotions);
    const Account before = m_Server.Me();
    for (const MaterialMixTable* recipe : {&medal, &stone, &potion}) {
        // Compared with the gold before all three makings, so none of them may charge any.
        EXPECT_EQ(m_Server.Send("makingitem", {{"MIXIndex", recipe->m_iIndex}, {"MakingCnt", 7}}).Row().Long(1),
                  before.Gold());
    }
    const Account& after = m_Server.Me();
    EXPECT_EQ(after.Balance(Currency::Medal), before.Balance(Currency::Medal) + 7);
    EXPECT_EQ(after.Balance(Currency::MPPotion), before.Balance(Currency::MPPotion) + 7);
    // Summon stones come in several kinds, and the recipe says which one it adds to.
    const int stones = stone.m_iResultTypeArryIndex;
    EXPECT_EQ(after.m_Belongings.m_SummonStones[stones], before.m_Belongings.m_SummonStones[stones] + 7);
    const int first = medal.m_NeedItemsIndex.front();
    // Seven medals take seven times the count in the recipe. The other two recipes must not use
    // this material, or more of it would be gone.
    EXPECT_EQ(after.m_Belongings.m_Materials[first],
              before.m_Belongings.m_Materials[first] - 7 * medal.m_NeedItemsCnt.front());
    EXPECT_EQ(WireText(after.m_Belongings.m_Equipment), WireText(before.m_Belongings.m_Equipment))
        << "goods are no owned piece";

    EXPECT_TRUE(Refuses(stone, 100'000)) << "more than the most at once";
    // Empties only the medal's first material, so the refusal must come from that one and leave
    // the medals as they were.
    m_Server.Arrange([&](Call& call) { call.account.m_Belongings.m_Materials.Set(first, 0); });
    const Account empty = m_Server.Me();
    EXPECT_TRUE(Refuses(medal)) << "a material short";
    EXPECT_EQ(m_Server.Me().Balance(Currency::Medal), empty.Balance(Currency::Medal));
}

TEST_F(MakingCommands, OnlyAnOwnedDressIsWorn) {
    const MaterialMixTable &first = Recipe(MaterialMixTable::kDress, 40, 0),
                           &next = Recipe(MaterialMixTable::kDress, 40, 1);
    const auto wear = [&](const MaterialMixTable& dress) {
        return m_Server.Send("changeprincesscostum", {{"PrincessCostumIndex", dress.m_iIndex}});
    };
    EXPECT_TRUE(m_Server.Refuses("changeprincesscostum", {{"PrincessCostumIndex", next.m_iIndex}})) << "not owned";
    // Makes the sword owned, so that the refusal below shows a check of the kind of piece and not
    // just of ownership.
    Make(Sword(0));
    EXPECT_TRUE(m_Server.Refuses("changeprincesscostum", {{"PrincessCostumIndex", Sword(0).m_iIndex}}))
        << "an owned piece that is no dress";
    Make(next);
    EXPECT_EQ(wear(next).Row().Int(1), next.m_iIndex);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_PrincessCostume, next.m_iIndex);
    // This dress was not made in the test and can still be worn again after the change.
    wear(first);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_PrincessCostume, first.m_iIndex) << "the first dress is always owned";
}

}  // namespace
}  // namespace crownlane::server
