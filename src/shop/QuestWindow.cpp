/*
 * Lists the daily quests and exchanges their progress and claims with the server. Opening the
 * window requests the state; the reply is written into the records of the quest table, and
 * UpdateWindow rebuilds the rows from them. A claim sent from a row comes back through
 * RES_GetQuestReward, which updates the balances and the claim states and rebuilds the list again.
 * The table records are the shared state between the replies, the list and its rows.
 */
#include "shop/QuestWindow.h"

#include "base/Parse.h"
#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

namespace {

constexpr int kCloseId = 13404;
constexpr int kScrollId = 13405;
constexpr int kGridId = 13406;
constexpr int kTemplateId = 13499;

// The reference is mutable because the replies write progress and claims straight into the
// records.
Table<DayQuestTable>& Quests() { return Main::m_GameTableManager->m_DQT; }

// The four tests exclude one another, so a quest gets at most one row. With a goal of 5 and
// nothing claimed, a state of 0 is not started, 3 is started and 5 is complete; once m_CurGetState
// is 1 the progress no longer matters.
bool IsComplete(const DayQuestTable& quest) {
    return quest.m_CurState >= quest.m_iRequestCnt && quest.m_CurGetState == 0;
}
bool IsStarted(const DayQuestTable& quest) {
    return quest.m_CurState < quest.m_iRequestCnt && quest.m_CurGetState == 0 && quest.m_CurState != 0;
}
bool IsNotStarted(const DayQuestTable& quest) {
    // The goal must be above 0 here, because a quest with a goal of 0 already counts as complete
    // at state 0 and would be listed twice.
    return quest.m_CurState == 0 && quest.m_iRequestCnt > 0 && quest.m_CurGetState == 0;
}
bool IsClaimed(const DayQuestTable& quest) { return quest.m_CurGetState == 1; }

}  // namespace

void QuestWindow::InitGUI() {
    m_Slots.InitGUI(*this, kScrollId, kGridId, kTemplateId);
    Bind(kCloseId, &QuestWindow::CloseWindow);
}

void QuestWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void QuestWindow::OpenWindow() {
    Start(REQ_GetDayQuestState());
    Window::OpenWindow();
}

void QuestWindow::UpdateWindow() {
    m_Slots.ClearList();
    // One pass over the table per group yields the sorted list without moving a record, which
    // keeps the table order inside a group.
    for (bool (*pass)(const DayQuestTable&) : {IsComplete, IsStarted, IsNotStarted, IsClaimed}) {
        for (DayQuestTable& quest : Quests()) {
            if (quest.m_isUse && pass(quest)) m_Slots.GetEmptySlot().SetData(quest);
        }
    }
    m_Slots.Drawn();
}

void QuestWindow::LoadDayQuestState(std::string_view state) {
    ApplyTableStateString(Quests(), &DayQuestTable::m_CurState, state);
}

void QuestWindow::LoadDayQuestGetState(std::string_view state) {
    ApplyTableStateString(Quests(), &DayQuestTable::m_CurGetState, state);
}

Routine QuestWindow::REQ_GetDayQuestState() { return Main::m_PHPServerLayer->Send("getdayqueststate"); }

void QuestWindow::RES_GetDayQuestState(const ReplyPacket& reply) {
    if (Refused(reply, {}, kFailWord)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // Column 1 carries the progress and column 2 the claims. Both are loaded before
        // UpdateWindow runs, since the grouping tests read the two fields together.
        LoadDayQuestState(row.Text(1));
        LoadDayQuestGetState(row.Text(2));
    });
    UpdateWindow();
}

Routine QuestWindow::REQ_GetQuestReward(const DayQuestTable& quest) {
    // The index is copied out so that the lambda holds a plain number and no reference to the
    // record.
    const int index = quest.m_iIndex;
    return Main::m_PHPServerLayer->Send("getquestreward",
                                        [index](RequestPacket& keys) { keys.Add("DayQuestIndex", index); });
}

void QuestWindow::RES_GetQuestReward(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int rubies = row.Int(1);
        const int medals = row.Int(2);
        const std::int64_t gold = row.Long(3);
        const std::int64_t tickets = row.Long(4);
        const std::int64_t stones = row.Long(5);
        const std::string paid(row.Text(6));
        UserData& user = *Main::m_UserData;
        // The balances are replaced by the server's figures; the record's m_iRewardCnt is not
        // added here, which would count the reward twice.
        user.m_JewelController.SetValue(rubies);
        user.m_GoldController.SetValue(gold);
        user.m_MedalController.SetValue(medals);
        user.m_RaidTicketController.SetValue(tickets);
        user.m_EnchantStoneController.SetValue(stones);
        // This changes the claim state of the quest, so the rebuild after the loop moves it to the
        // last group.
        LoadDayQuestGetState(paid);
    });
    UpdateWindow();
}

}  // namespace crownlane
