/*
 * Holds the player's mails and claims their rewards. RES_GetMailList fills m_MailList; a claim
 * sends unique indexes to the server, and RES_GetMailBoxReward removes the mails that the reply
 * names and takes over the balances. Unless refused, both replies end in UpdateWindow, which
 * redraws the rows, the empty line and the lobby badge from that one list. Rows and
 * MailMessageWindow claim through ClickGetRewardBtn, with their own copies of the mail.
 */
#include "social/mail/MailBoxWindow.h"

#include <algorithm>

#include "base/Parse.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "social/mail/MailBoxListSlot.h"

namespace crownlane {

namespace {

constexpr int kScrollViewId = 3205;
constexpr int kGridId = 3206;
constexpr int kBadgeLabelId = 3208;
constexpr int kBadgeRootId = 3209;
constexpr int kSlotTemplateId = 3299;

// Adds 1 to the achievement that belongs to the mail's kind; kinds without one add nothing.
void CountAchievement(const MailBoxData& mail) {
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    if (mail.m_MailType == "WinPvP") achievements.AddAchievementCnt(kPvPRewardsClaimed, 1);
    if (mail.m_MailType == "AzitReward") achievements.AddAchievementCnt(kSiegeRewardsClaimed, 1);
    if (mail.m_MailType == "PasswordChestReward") achievements.AddAchievementCnt(kChestRewardsClaimed, 1);
}

}  // namespace

void MailBoxWindow::InitGUI() {
    m_Slots.InitGUI(*this, kScrollViewId, kGridId, kSlotTemplateId);
    Handle("ClickAllGet", [this] { ClickAllGet(); });
}

void MailBoxWindow::OpenWindow() {
    Start(REQ_GetMailList());
    Window::OpenWindow();
}

void MailBoxWindow::UpdateWindow() {
    m_Slots.ClearList();
    for (const MailBoxData& mail : m_MailList) m_Slots.GetEmptySlot().SetData(mail);
    GetNode().Find("Empty")->SetActive(m_MailList.empty());
    m_Slots.Drawn();
    UpdateLobbyNoticeCnt();
}

void MailBoxWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void MailBoxWindow::UpdateLobbyNoticeCnt() const {
    FindNode(kBadgeRootId).SetActive(!m_MailList.empty());
    Find<Label>(kBadgeLabelId).SetText(Format("{0}", m_MailList.size()));
}

void MailBoxWindow::ClickGetRewardBtn(const MailBoxData& mail) {
    CountAchievement(mail);
    Start(REQ_GetMailBoxReward(Format("{0}", mail.m_UniqueIndex)));
}

void MailBoxWindow::ClickAllGet() {
    if (!m_MailList.empty()) Start(REQ_GetMailBoxReward(GetMailUniqueIndexArrayString()));
}

// Besides building the text it counts the achievements, so it must run once for each claim.
// Letters are passed over: with mails 4, 5 and 6, of which 5 is a letter, the result is "4,6".
std::string MailBoxWindow::GetMailUniqueIndexArrayString() const {
    std::vector<int> uniqueIndexes;
    for (const MailBoxData& mail : m_MailList) {
        if (mail.IsLetter()) continue;
        CountAchievement(mail);
        uniqueIndexes.push_back(mail.m_UniqueIndex);
    }
    return Join(uniqueIndexes, ",");
}

Routine MailBoxWindow::REQ_GetMailList() { return Main::m_PHPServerLayer->Send("getmaillist"); }

void MailBoxWindow::RES_GetMailList(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // The reply replaces the list, so the old mails go first; a refused reply has returned above
    // and keeps them.
    m_MailList.clear();
    reply.ForEachRow([this](const ReplyRow& row) {
        MailBoxData mail;
        mail.m_From = row.Text(0);
        mail.m_To = row.Text(1);
        mail.m_SendTime = row.Text(2);
        mail.m_MailType = row.Text(3);
        mail.m_TempValue = row.Int(4);
        mail.m_Value = row.Int(5);
        mail.m_UniqueIndex = row.Int(6);
        mail.m_Message = row.Text(7);
        m_MailList.push_back(std::move(mail));
    });
    UpdateWindow();
}

Routine MailBoxWindow::REQ_GetMailBoxReward(std::string uniqueIndexes) {
    return Main::m_PHPServerLayer->Send(
        "getmailboxreward", [uniqueIndexes](RequestPacket& keys) { keys.Add("MailUniqueIndexArray", uniqueIndexes); });
}

void MailBoxWindow::RES_GetMailBoxReward(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const int rubies = row.Int(1);
    const int medals = row.Int(2);
    const std::int64_t gold = row.Long(3);
    const std::int64_t tickets = row.Long(4);
    // Must come before UpdateWindow, which draws the rows and the badge from what is left in the
    // list.
    RemoveMail(row.Text(5));

    UserData& data = *Main::m_UserData;
    // The reply holds new totals and not amounts gained, hence SetValue; nothing is added up on
    // the client.
    data.m_JewelController.SetValue(rubies);
    data.m_GoldController.SetValue(gold);
    data.m_MedalController.SetValue(medals);
    data.m_RaidTicketController.SetValue(tickets);
    UpdateWindow();
}

// Takes the indexes as the server sends them, joined by commas. A piece that is no number or names
// a mail not held is skipped, so "4,x,6" removes 4 and 6.
void MailBoxWindow::RemoveMail(std::string_view uniqueIndexes) {
    for (const std::string_view piece : Split(uniqueIndexes, ',')) {
        const std::optional<int> uniqueIndex = ParseInt(piece);
        if (!uniqueIndex) continue;
        const auto mail = std::ranges::find(m_MailList, *uniqueIndex, &MailBoxData::m_UniqueIndex);
        if (mail != m_MailList.end()) m_MailList.erase(mail);
    }
}

}  // namespace crownlane
