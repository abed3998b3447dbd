/*
 * Shows the players who asked to join the clan and lets a leader accept or refuse them, one by one
 * or all together. OpenWindow empties the list and requests the applicants, who are put in through
 * AddWantJoinUserInfo. A button press only sends a request; the applicant leaves the list when the
 * server's reply confirms it, and UpdateWindow then redraws the rows. Changing the list does not
 * redraw by itself, so whoever changes it has to call UpdateWindow afterwards.
 */
#include "social/Clan_ClanMaster_Window.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "social/ClanRequests.h"
#include "social/FriendManager.h"

namespace crownlane {
namespace {

enum Id { kPanel = 6200, kRemoveAll = 6202, kScroll = 6210, kGrid = 6211, kRow = 6299 };

constexpr std::string_view kClanFull = "12";

}  // namespace

// Finds the labels, buttons and hero cells once per row. The handlers capture the row and not an
// applicant, so a reused row acts on whoever it shows at the time of the click.
void ClanWantMemberListSlot::Awake() {
    Node& row = GetNode();
    m_ClanNameLabel = &FindPart<Label>(row, "ClanName");
    m_WantMemberNameLabel = &FindPart<Label>(row, "Name");
    m_BattleRatingLabel = &FindPart<Label>(row, "BattleRating");
    m_LastConnectDayLabel = &FindPart<Label>(row, "LastConnect");
    FindPart<Button>(row, "JoinOK").OnClick([this] { ClickJoinOK(); });
    FindPart<Button>(row, "JoinNo").OnClick([this] { ClickJoinNo(); });
    m_FriendMasterCharSlot = FindFourHeroes(row);
}

void ClanWantMemberListSlot::SetData(FriendPtr applicant) {
    // The parameter is empty after the move, so everything below reads through the member. The row
    // holds the same record as the window's list and can still name the applicant after he is
    // erased from there.
    m_pFriendData = std::move(applicant);
    const FriendData& shown = *m_pFriendData;
    DrawName(*m_ClanNameLabel, shown.m_ClanName, Main::m_UserData->m_UserInfo.m_MyClanName);
    m_WantMemberNameLabel->SetText(Format("{0}", shown.m_UserName));
    m_LastConnectDayLabel->SetText(FriendManager::GetLastConnectTimeString(shown.m_iLastConnectTime));
    m_BattleRatingLabel->SetText(FormatText(Text::BattleRatingValue, shown.m_CurBattleRating));
    DrawFourHeroes(m_FriendMasterCharSlot, shown);
}

// Sends the request through the window and leaves the row as it is; the row goes away only when
// RES_addclanmember has removed the applicant.
void ClanWantMemberListSlot::ClickJoinOK() {
    Start(Main::m_Clan_ClanMaster_Window->REQ_addclanmember(m_pFriendData->m_UserID));
}

void ClanWantMemberListSlot::ClickJoinNo() {
    Start(Main::m_Clan_ClanMaster_Window->REQ_removewantclanmember(m_pFriendData->m_UserID));
}

void Clan_ClanMaster_Window::InitGUI() {
    m_Panel = &FindNode(kPanel);
    m_Slots.InitGUI(*this, kScroll, kGrid, kRow);
    Bind(kRemoveAll, &Clan_ClanMaster_Window::ClickRemoveAll);
}

void Clan_ClanMaster_Window::OpenWindow() {
    // Emptied and drawn before the request goes out, so that applicants from an earlier visit are
    // not shown, or clicked, while the answer is on its way.
    m_WantJoinUserList.clear();
    UpdateWindow();
    Start(Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::ClanWantJoinUser));
    m_Panel->SetActive(true);
    m_isVisible = true;
}

void Clan_ClanMaster_Window::CloseWindow() {
    m_Panel->SetActive(false);
    m_isVisible = false;
}

// Rebuilds the rows from m_WantJoinUserList in its own order, without sorting, and shows the
// "Empty" node when there is nobody to list.
void Clan_ClanMaster_Window::UpdateWindow() {
    m_Slots.ClearList();
    for (const FriendPtr& applicant : m_WantJoinUserList) m_Slots.GetEmptySlot().SetData(applicant);
    m_Panel->Find("Empty")->SetActive(m_WantJoinUserList.empty());
    m_Slots.Drawn();
}

void Clan_ClanMaster_Window::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

// Erases the first applicant with this ID. An unknown ID changes nothing, so a reply about
// somebody already gone does no harm.
void Clan_ClanMaster_Window::RemoveWantJoinUserList(std::string_view userID) {
    const auto found =
        std::ranges::find(m_WantJoinUserList, userID, [](const FriendPtr& applicant) { return applicant->m_UserID; });
    if (found != m_WantJoinUserList.end()) m_WantJoinUserList.erase(found);
}

void Clan_ClanMaster_Window::ClickRemoveAll() { Start(REQ_removewantclanmemberall()); }

Routine Clan_ClanMaster_Window::REQ_addclanmember(std::string userID) {
    return SendAsLeader("addclanmember", {{"AddMemberID", userID}});
}

void Clan_ClanMaster_Window::RES_addclanmember(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    // When the clan is full the applicant stays in the list, since the method returns below before
    // removing anyone.
    if (reply.m_Result == kClanFull) ShowText(Text::ClanFull);
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::string userID = row.Text(0);
        RemoveWantJoinUserList(userID);
        // The new member's record is requested by his ID, as a clan member this time; OpenWindow
        // passes an empty ID to get the applicants.
        Start(Main::m_PHPServerLayer->REQ_OtherUserInfo(userID, FriendType::ClanMember));
        ShowText(Text::ApplicantAccepted);
    });
    UpdateWindow();
}

Routine Clan_ClanMaster_Window::REQ_removewantclanmember(std::string userID) {
    return SendAsLeader("removewantclanmember", {{"RemoveWantMemberID", userID}});
}

void Clan_ClanMaster_Window::RES_removewantclanmember(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // The ID comes from the reply and not from the clicked row, which may show somebody else by
    // now.
    reply.ForEachRow([this](const ReplyRow& row) { RemoveWantJoinUserList(row.Text(0)); });
    UpdateWindow();
}

Routine Clan_ClanMaster_Window::REQ_removewantclanmemberall() { return SendAsLeader("removewantclanmemberall"); }

void Clan_ClanMaster_Window::RES_removewantclanmemberall(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // The list is cleared inside the row handler, so a good reply that carries no row leaves the
    // applicants in place and shows no message.
    reply.ForEachRow([this](const ReplyRow& row) {
        row.Int(0);
        m_WantJoinUserList.clear();
        ShowText(Text::ApplicantsRefused);
    });
    UpdateWindow();
}

}  // namespace crownlane
