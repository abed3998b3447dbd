#include "server/battle/BattleStarts.h"
#include "server/battle/StageRewards.h"
#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "tables/data/DayDungeonRules.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane::server {
namespace {

constexpr int kNothing = -1;
/// Sent with the weekday, and read by no part of the client.
constexpr float kDayValue = 1;
/// The chance that a cleared run finds a hero, in percent, and that hero's grade.
constexpr float kHeroFindPercent = 8;
constexpr int kFoundHeroGrade = 3;

Reply StartDayDungeon(Call& call) {
    Account& account = call.account;
    const int floor = call.Int("StageIndex", kFirstDayDungeonFloor, kLastDayDungeonFloor);
    const StageStateTable& stage = Found(call.tables.Find_SST_Table(floor));
    account.Pay(Currency::Ticket, kDayDungeonTickets);
    FillGiftBox(call, kDayDungeonTickets);

    const StartedStage rolled = RollStageRewards(call, stage, kDayDungeonMonsterLevel);
    StartedStage& started = BeginBattle(account, BattleMode::kDayDungeon, floor);
    started.m_Drops = rolled.m_Drops;
    started.m_Coins = rolled.m_Coins;
    started.m_Exp = rolled.m_Exp;
    return Row("", started.m_StartCount, floor, started.m_Drops, started.m_Coins, started.m_Exp,
               account.Balance(Currency::Ticket), ServerDate(call.now).Weekday(), kDayValue,
               account.m_Rewards.m_GiftBoxGauge);
}

/// Now and then a cleared run finds a hero, if the inn has room for one. Null when it finds none.
const Hero* FindHero(Call& call) {
    if (call.account.FreeHeroSlots() <= 0 || !call.Chance(kHeroFindPercent)) return nullptr;
    // As the client makes it from the reply: without options, at the kind's own grade and no experience.
    const CharTable& kind = call.RandomKind(kFoundHeroGrade);
    return &call.account.AddHero({.m_CharIndex = kind.m_Index, .m_Grade = kind.m_DefaultGrade});
}

Reply DayDungeonClear(Call& call) {
    Account& account = call.account;
    const StartedStage started = ClaimAndPayRun(call, BattleMode::kDayDungeon);
    const StageStateTable& stage = Found(call.tables.Find_SST_Table(started.m_Floor));
    const Hero* found = nullptr;
    if (call.Flag("isClear")) {
        PayDrops(call, started, stage);
        account.m_Belongings.m_SummonStones.Add(SummonStoneOfLevel(kDayDungeonMonsterLevel));
        found = FindHero(call);
    }

    const Counts& stones = account.m_Belongings.m_SummonStones;
    if (!found) return Row("", account.Gold(), started.m_StartCount, 0, stones, 0, kNothing, 0, 0, 0);
    return Row("", account.Gold(), started.m_StartCount, 0, stones, 1, found->m_CharIndex, found->m_UniqueIndex,
               found->m_Grade, found->m_Exp);
}

}  // namespace

void AddDayDungeonCommands(Commands& commands) {
    commands.m_Game["startdaydungeon"] = StartDayDungeon;
    commands.m_Game["daydungeonclear"] = DayDungeonClear;
}

}  // namespace crownlane::server
