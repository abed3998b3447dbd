/*
 * Counts what a player does today towards the daily quests and pays the finished ones. Progress
 * comes from handlers hung on other commands by name, which all go through one function that adds
 * to the day's counters. Counters and paid marks are kept by the quest's position in the table,
 * not by its index, so both must be reached through PositionOf.
 */
#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

/// The quests of DQT by index; each counts its own commands, afresh each day.
enum Quest {
    // These values are looked up as indexes in the table, so a new quest must not shift the ones
    // before it.
    kClearStages,
    kSummonHeroes,
    kLevelUpHeroes,
    kEnterWeekdayDungeon,
    kFightPvP,
    kFightRaid,
    kEnterTower,
    kBuyInShop,
    kCollectMines,
    kPlayCardGame,
};
constexpr int kGoldReward = 0;
constexpr int kRubyReward = 1;
constexpr int kPaid = 1;
constexpr const char* kNotNow = "2";

void Advance(Call& call, Quest quest, int amount = 1) {
    const int place = call.tables.m_DQT.PositionOf(quest);
    // A quest that the table lacks has a negative position and is skipped, so the command it hangs
    // on is not disturbed.
    if (place >= 0 && amount > 0) call.account.m_Today.m_Quests.Add(place, amount);
}

Reply Totals(const Account& account) {
    return Row("", account.Rubies(), account.Balance(Currency::Medal), account.Gold(),
               account.Balance(Currency::Ticket), account.Balance(Currency::EnchantStone),
               account.m_Today.m_QuestsPaid);
}

Reply GetDayQuestState(Call& call) { return Row("", call.account.m_Today.m_Quests, call.account.m_Today.m_QuestsPaid); }

/// Pays a quest of today that is complete, once.
Reply GetQuestReward(Call& call) {
    const Table<DayQuestTable>& table = call.tables.m_DQT;
    const int place = table.PositionOf(call.Int("DayQuestIndex"));
    Require(place >= 0 && table.At(place)->m_isUse);
    const DayQuestTable& quest = *table.At(place);
    Daily& today = call.account.m_Today;
    // A quest already paid and one not yet complete get the same answer.
    Require(today.m_QuestsPaid[place] != kPaid && today.m_Quests[place] >= quest.m_iRequestCnt, kNotNow);
    today.m_QuestsPaid.Set(place, kPaid);
    // Any reward type other than 0 and 1 is paid in enchant stones.
    const Currency currency = quest.m_iRewardType == kGoldReward   ? Currency::Gold
                              : quest.m_iRewardType == kRubyReward ? Currency::Ruby
                                                                   : Currency::EnchantStone;
    call.account.Grant(currency, quest.m_iRewardCnt);
    return Totals(call.account);
}

void OnEach(Commands& commands, std::initializer_list<const char*> names, Quest quest) {
    // The quest is captured by value, because the handler is called long after this function has
    // returned.
    for (const char* name : names) commands.m_OnSuccess.emplace(name, [quest](Call& call) { Advance(call, quest); });
}

}  // namespace

void AddQuestCommands(Commands& commands) {
    commands.m_Game["getdayqueststate"] = GetDayQuestState;
    commands.m_Game["getquestreward"] = GetQuestReward;

    // A stage can be reported without being won, and only a won one counts.
    commands.m_OnSuccess.emplace("stageclear", [](Call& call) {
        if (call.Flag("isClear")) Advance(call, kClearStages);
    });
    OnEach(commands, {"summon", "instantsummon"}, kSummonHeroes);
    // One request summons many heroes and counts them all: a SummonCnt of 7 adds 7.
    commands.m_OnSuccess.emplace("instantsummonall",
                                 [](Call& call) { Advance(call, kSummonHeroes, call.Int("SummonCnt")); });
    OnEach(commands, {"enchantchar", "enchantcharblackfeather"}, kLevelUpHeroes);
    OnEach(commands, {"startdaydungeon"}, kEnterWeekdayDungeon);
    OnEach(commands, {"starttesttower"}, kEnterTower);
    OnEach(commands, {"startpvp"}, kFightPvP);
    OnEach(commands, {"startraid"}, kFightRaid);
    OnEach(commands, {"buygold", "buyticket", "buysummonstone", "buymitbox", "buypotion"}, kBuyInShop);
    OnEach(commands, {"getminingTicket", "getminingkriptonite"}, kCollectMines);
    OnEach(commands, {"trycardgame"}, kPlayCardGame);
}

}  // namespace crownlane::server
