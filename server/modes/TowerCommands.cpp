/*
 * Charges rubies to start a tower climb and pays out the floors cleared when it ends. The start
 * opens a battle, which the end command claims before it checks the reported result. Only then are
 * rewards granted, the score recorded and the new standing sent back.
 */
#include <algorithm>

#include "server/battle/BattleStarts.h"
#include "server/core/Commands.h"
#include "server/modes/RankedLists.h"
#include "tables/data/TowerRules.h"

namespace crownlane::server {
namespace {

/// What the floors below `floors` pay together.
struct ClimbRewards {
    std::int64_t m_EnchantStones = 0;
    std::int64_t m_Gold = 0;
    std::int64_t m_RuneStones = 0;
};

// The bound is exclusive: 3 sums the records of floors 0, 1 and 2, and 0 pays nothing.
ClimbRewards RewardsBelow(const GameTableManager& tables, int floors) {
    ClimbRewards sum;
    for (int floor = 0; floor < floors; ++floor) {
        const TestTowerTable& record = Found(tables.Find_TST_Table(floor));
        sum.m_EnchantStones += record.m_iRewardEnchantStone;
        sum.m_Gold += record.m_iRewardGold;
        sum.m_RuneStones += record.m_iRewardRuneStone;
    }
    return sum;
}

Reply StartTestTower(Call& call) {
    Account& account = call.account;
    // An empty tower is refused before any rubies are paid, since the end command needs a last
    // floor to look up.
    Require(TowerFloorCount(call.tables) > 0);
    account.Pay(Currency::Ruby, AttemptPrice(account, BattleMode::kTestTower));
    const StartedStage& started = BeginBattle(account, BattleMode::kTestTower, 0);
    return Row("", started.m_StartCount, account.Rubies());
}

Reply EndTestTower(Call& call) {
    Account& account = call.account;
    const StartedStage started = ClaimBattle(call, BattleMode::kTestTower, "StageStartCnt");
    const int floorCount = TowerFloorCount(call.tables);
    const int cleared = call.Int("AttackPoint", 0, floorCount);
    // The count of cleared floors is also the index of the floor where the climb stopped. A full
    // climb has no such floor, so with 10 floors a count of 10 uses record 9, while 4 uses record
    // 4.
    const TestTowerTable& last = Found(call.tables.Find_TST_Table(std::min(cleared, floorCount - 1)));
    Require(call.Int("Code") == last.m_iCode && call.Int("PlayTime") >= 0);
    // The client keeps the flag between climbs, so a climb to the top says nothing by it.
    const bool isPremium = call.Int("PremiumRevival", 0, 1) == 1 && cleared < floorCount;
    if (isPremium) account.Pay(Currency::Ruby, kPremiumRevivalPrice);

    // Doubling applies to the three rewards, not to the recorded score.
    const int times = isPremium ? 2 : 1;
    const ClimbRewards rewards = RewardsBelow(call.tables, cleared);
    account.Grant(Currency::EnchantStone, times * rewards.m_EnchantStones);
    account.Earn(times * rewards.m_Gold, LoginReply::kStage);
    account.m_Belongings.m_Materials.Add(MaterialItemTable::kRunePiece, static_cast<int>(times * rewards.m_RuneStones));

    // Recorded before the standing is read, so that the reply can reflect this climb.
    RecordScore(call, BattleMode::kTestTower, cleared);
    const Standing standing = StandingOf(call, BattleMode::kTestTower);
    return Row("", started.m_StartCount, standing.m_Rank, standing.m_Best, account.Rubies(),
               account.Balance(Currency::EnchantStone), account.Gold(), times * rewards.m_RuneStones,
               times * rewards.m_EnchantStones, times * rewards.m_Gold);
}

Reply TestTowerRanking(Call& call) { return RankingReply(call, BattleMode::kTestTower); }

}  // namespace

void AddTowerCommands(Commands& commands) {
    commands.m_Game["testtowerranking"] = TestTowerRanking;
    commands.m_Game["starttesttower"] = StartTestTower;
    commands.m_Game["endtesttower"] = EndTestTower;
}

}  // namespace crownlane::server
