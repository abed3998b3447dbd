/*
 * Counts achievement events, reports the totals to the server and claims the steps reached. The
 * records hold two counts: m_CurCnt, which grows with events, and m_CurGetRewardCnt, which grows
 * with claims; rows and badge are worked out from both. Opening the page redraws the rows and
 * sends the totals. A press on a row's button leads through ClickRewardBtn and a request to
 * RES_GetAchievementReward, which updates the record and redraws the row that shows it.
 */
#include "shop/AchievementListWindow.h"

#include "base/Numbers.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/AchievementRules.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

namespace {

constexpr int kScrollId = 7401;
constexpr int kGridId = 7402;
constexpr int kCloseId = 7403;
constexpr int kLobbyBadgeId = 7404;
constexpr int kLobbyBadgeRootId = 7405;
constexpr int kTemplateId = 7499;

Table<AchievementTable>& Records() { return Main::m_GameTableManager->m_ACV; }

}  // namespace

void AchievementListWindow::InitGUI() {
    m_Slots.InitGUI(*this, kScrollId, kGridId, kTemplateId);
    m_LobbyNoticeCntLabel = &Find<Label>(kLobbyBadgeId);
    m_LobbyNoticeCntLabelRoot = &FindNode(kLobbyBadgeRootId);
    Bind(kCloseId, &AchievementListWindow::CloseWindow);
}

void AchievementListWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void AchievementListWindow::OpenWindow() {
    UpdateList();
    SummitAchievement();
    Window::OpenWindow();
}

void AchievementListWindow::CloseWindow() {
    // A claim's reply redraws its row but not the badge, so closing recounts it here.
    UpdateList();
    Window::CloseWindow();
}

void AchievementListWindow::UpdateList() {
    m_LobbyNoticeCnt = 0;
    m_Slots.ClearList();
    for (int place = 0; place < Records().SlotCount(); ++place) {
        AchievementTable* record = Records().At(place);
        if (!record) continue;
        m_Slots.GetEmptySlot().SetData(*record);
        const int steps = ClaimableSteps(record->m_CurCnt, record->m_CurGetRewardCnt, record->NeedCnts);
        // The sum is made in double, so that adding cannot overflow an int before ToInt turns it
        // back.
        m_LobbyNoticeCnt = ToInt(static_cast<double>(m_LobbyNoticeCnt) + steps);
    }
    m_Slots.Drawn();
    UpdateLobbyNoticeCnt();
}

void AchievementListWindow::AddAchievementCnt(int achievementType, int count) {
    // A type without a record counts nothing.
    AchievementTable* achievement = Main::m_GameTableManager->Find_ACV_Table(achievementType);
    if (achievement) achievement->m_CurCnt = ToInt(static_cast<double>(achievement->m_CurCnt) + count);
}

void AchievementListWindow::LoadDBAchievementState(std::string_view state) {
    ApplyTableStateString(Records(), &AchievementTable::m_CurCnt, state);
}

void AchievementListWindow::LoadDBAchievementGetRewardState(std::string_view state) {
    ApplyTableStateString(Records(), &AchievementTable::m_CurGetRewardCnt, state);
}

std::string AchievementListWindow::CreateAchievementString() const {
    std::vector<int> counts;
    // An empty place still gives a 0, so a count's position in the list stays its place in the
    // table: records with 5 and 12 around an empty place give 5, 0, 12.
    for (int i = 0; i < Records().SlotCount(); ++i) counts.push_back(Records().At(i) ? Records().At(i)->m_CurCnt : 0);
    return WireText(counts);
}

// Adds up the same steps as UpdateList straight from the records, so the badge can be right before
// the page has been opened.
void AchievementListWindow::UpdateNoticeOnly() {
    double due = 0;
    for (const AchievementTable& record : Records()) {
        due += ClaimableSteps(record.m_CurCnt, record.m_CurGetRewardCnt, record.NeedCnts);
    }
    m_LobbyNoticeCnt = ToInt(due);
    UpdateLobbyNoticeCnt();
}

void AchievementListWindow::UpdateLobbyNoticeCnt() {
    // Until InitGUI has found the badge there is nothing to draw on; the count itself is already
    // stored.
    if (!m_LobbyNoticeCntLabelRoot) return;
    m_LobbyNoticeCntLabelRoot->SetActive(m_LobbyNoticeCnt > 0);
    if (m_LobbyNoticeCnt > 0) m_LobbyNoticeCntLabel->SetText(Format("{0}", m_LobbyNoticeCnt));
}

Routine AchievementListWindow::REQ_summitAchive() {
    return Main::m_PHPServerLayer->Send(
        "summitAchive", [this](RequestPacket& keys) { keys.Add("NewAchievementState", CreateAchievementString()); });
}

void AchievementListWindow::RES_summitAchive(const ReplyPacket& reply) { Refused(reply, {}, kFailWord); }

void AchievementListWindow::ClickRewardBtn(AchievementListSlot& slot) {
    m_CurSelectedUpdateSlot = &slot;
    Start(REQ_GetAchievementReward());
}

Routine AchievementListWindow::REQ_GetAchievementReward() {
    // The row is read when the keys are built, and its record stays with the request until the reply.
    return Main::m_PHPServerLayer->Send(
        "getachievementreward",
        [this](RequestPacket& keys) {
            // Without a selected row that has a record, -1 is stored and sent as the index.
            m_ClaimedIndex = m_CurSelectedUpdateSlot && m_CurSelectedUpdateSlot->m_pACV
                                 ? m_CurSelectedUpdateSlot->m_pACV->index
                                 : -1;
            keys.Add("ACVIndex", m_ClaimedIndex);
        },
        {}, [this] { m_ClaimedIndex = -1; });
}

void AchievementListWindow::RES_GetAchievementReward(const ReplyPacket& reply) {
    // The record is looked up before the index is cleared, and the index is cleared before the
    // check for a refusal, so a refused claim leaves none behind.
    AchievementTable* record = Main::m_GameTableManager->Find_ACV_Table(m_ClaimedIndex);
    m_ClaimedIndex = -1;
    if (Refused(reply, {}, kFailWord) || !record) return;
    reply.ForEachRow([record](const ReplyRow& row) {
        const std::int64_t rubies = row.Long(1);
        const int steps = row.Int(2);
        Main::m_UserData->m_JewelController.SetValue(rubies);
        // The steps paid are added to those claimed, while m_CurCnt stays as it is: a claim does
        // not spend the total.
        record->m_CurGetRewardCnt = ToInt(static_cast<double>(record->m_CurGetRewardCnt) + steps);
    });
    for (AchievementListSlot* slot : m_Slots.Slots()) {
        // UpdateList may have filled the rows anew while the claim was on its way, so the row is
        // found by its record and not by the slot that was pressed.
        if (slot->m_isUse && slot->m_pACV == record) slot->UpdateWindow();
    }
}

}  // namespace crownlane
