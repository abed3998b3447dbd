/*
 * Shows the clan's members, sorted by one of five scores, and lets the master and the co-master
 * expel members or hand over roles. Member records collect in m_MemberList; UpdateWindow sorts
 * that list in place and fills a pooled row for each. A command travels from the row's button to
 * an Ask method, which stores the member and puts up a question. The "yes" handler registered in
 * InitGUI then sends the request, and the RES_ method applies the server's answer to the list or
 * to the shared clan data before it redraws. The sort buttons, the comparison functions and the
 * rows' score blocks all have to follow the order of ClanMemberSortType.
 */
#include "social/Clan_Member_Window.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/GameMessageType.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "social/ClanRequests.h"
#include "social/FriendManager.h"
#include "social/mail/ClanMessageWindow.h"
#include "tables/data/ClanRules.h"

namespace crownlane {
namespace {

// The sort buttons take the five ids from kFirstSort on, 5610 to 5614, and UpdateWindow computes
// them by adding the sort type. Ids in that range must stay free for them.
enum Id { kPanel = 5600, kScroll = 5601, kGrid = 5602, kFirstSort = 5610, kRow = 5699 };
/// Highest first.
int Descending(std::int64_t first, std::int64_t second) { return first < second ? 1 : first > second ? -1 : 0; }

void SetFigure(Label& label, std::int64_t value) { label.SetText(Format("{0:N0}", value)); }

}  // namespace

// Finds the row's parts and connects its buttons, once per row. The three command buttons lie
// under "Menu" and disappear with it, while "MenuBtn" lies outside and can open it again.
void ClanMemberListSlot::Awake() {
    Node& row = GetNode();
    m_RankingLabel = &FindPart<Label>(row, "Ranking");
    m_MemberNameLabel = &FindPart<Label>(row, "Name");
    m_ClanJoinDayLabel = &FindPart<Label>(row, "JoinDay");
    m_LastConnectDayLabel = &FindPart<Label>(row, "LastConnect");
    m_BattleRatingLabel = &FindPart<Label>(row, "BattleRating");
    m_MenuBtnRoot = row.Find("Menu");
    m_CharRoot = row.Find("Heroes");
    OutMemberBtn = &FindPart<Button>(row, "Menu/Out");
    ChangeMasterBtn = &FindPart<Button>(row, "Menu/Master");
    ChangeCoMasterBtn = &FindPart<Button>(row, "Menu/CoMaster");
    // Kept because DrawCommands writes this caption anew.
    m_CoMasterBtnLabel = ChangeCoMasterBtn->Caption();
    OutMemberBtn->OnClick([this] { ClickOutMemberBtn(); });
    ChangeMasterBtn->OnClick([this] { ClickChangeMasterBtn(); });
    ChangeCoMasterBtn->OnClick([this] { ClickChangeCoMasterBtn(); });
    FindPart<Button>(row, "MenuBtn").OnClick([this] { ClickMenuBtn(); });
    // The member is read at the moment of the click, so a reused row writes to the one it shows
    // now.
    FindPart<Button>(row, "Message").OnClick([this] { Main::m_ClanMessageWindow->OpenWindow(m_pFriendData); });
    m_FriendMasterCharSlot = FindFourHeroes(row);
    FindFigures(row);
}

// Finds the five score blocks, one for each sort type, and the labels inside them. SetData shows a
// single block at a time, but DrawFigures writes to the labels of all five, so every one of them
// has to be found here.
void ClanMemberListSlot::FindFigures(Node& row) {
    m_InfoRoot = row.Find("Info");
    m_AzitBattleInfoRoot = row.Find("AzitInfo");
    m_ServerBattleInfoRoot = row.Find("ServerInfo");
    m_GuildBossBattleInfoRoot = row.Find("GuildBossInfo");
    m_RubyDungeonRoot = row.Find("RubyInfo");
    m_ClanPointLabel = &FindPart<Label>(row, "Info/ClanPoint");
    m_AzitBattlePointLabel = &FindPart<Label>(row, "AzitInfo/Point");
    m_AzitBattleWeekEndterCntLabel = &FindPart<Label>(row, "AzitInfo/Week");
    m_AzitBattleEnterCntLabel = &FindPart<Label>(row, "AzitInfo/Total");
    m_ServerBattlePointLabel = &FindPart<Label>(row, "ServerInfo/Point");
    m_ServerBattleWeekEndterCntLabel = &FindPart<Label>(row, "ServerInfo/Week");
    m_ServerBattleEnterCntLabel = &FindPart<Label>(row, "ServerInfo/Total");
    m_GuildBosPointLabel = &FindPart<Label>(row, "GuildBossInfo/Point");
    m_GuildBosWeekEndterCntLabel = &FindPart<Label>(row, "GuildBossInfo/Week");
    m_GuildBosEnterCntLabel = &FindPart<Label>(row, "GuildBossInfo/Total");
    m_RubyDungeonGibuPointLabel = &FindPart<Label>(row, "RubyInfo/Point");
    m_RubyDungeonGetRubyCntLabel = &FindPart<Label>(row, "RubyInfo/Rubies");
}

// Fills a row that may have shown another member before, so every part is set again, whatever its
// earlier state.
void ClanMemberListSlot::SetData(FriendPtr member, int position, ClanMemberSortType sortType) {
    m_pFriendData = std::move(member);
    const FriendData& shown = *m_pFriendData;
    const UserData& data = *Main::m_UserData;
    Node& row = GetNode();
    // Closes a menu left open by the row's last use; otherwise its commands would now stand beside
    // a different member. Any redraw of the window therefore closes open menus.
    m_isShowMenu = false;
    m_MenuBtnRoot->SetActive(false);
    m_CharRoot->SetActive(true);
    // The order must match ClanMemberSortType, because the type's value picks the block to show:
    // value 1 shows "AzitInfo" and hides the other four.
    const std::array<Node*, 5> blocks{m_InfoRoot, m_AzitBattleInfoRoot, m_ServerBattleInfoRoot,
                                      m_GuildBossBattleInfoRoot, m_RubyDungeonRoot};
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->SetActive(i == static_cast<size_t>(sortType));

    m_RankingLabel->SetText(Format("{0}", position + 1));
    // Whether this is the player's own row is decided by user ID and not by name.
    DrawName(*m_MemberNameLabel, shown.m_UserName, shown.m_UserID == data.m_UserInfo.m_ID ? shown.m_UserName : "");
    DrawCommands(shown);
    // Roles are read from the player's clan data and not from the member's record, so a change of
    // master shows at the next redraw without fetching the members again.
    const ClanData& clan = data.m_MyClanData;
    row.Find("Role/Master")->SetActive(clan.IsMaster(shown.m_UserID));
    row.Find("Role/CoMaster")->SetActive(clan.IsCoMaster(shown.m_UserID));
    DrawFigures(shown);
    m_ClanJoinDayLabel->SetText(Format("{0}", shown.m_ClanJoinDay));
    m_LastConnectDayLabel->SetText(FriendManager::GetLastConnectTimeString(shown.m_iLastConnectTime));
    m_BattleRatingLabel->SetText(FormatText(Text::BattleRatingValue, shown.m_CurBattleRating));
    DrawFourHeroes(m_FriendMasterCharSlot, shown);
}

/// A master may do all three to any other member; a co-master may appoint any other, and expel any but the master.
void ClanMemberListSlot::DrawCommands(const FriendData& member) const {
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    const std::string& me = Main::m_UserData->m_UserInfo.m_ID;
    // Nobody gets a command on his own row, so a leader cannot expel or appoint himself from here.
    const bool own = member.m_UserID == me;
    const bool master = clan.IsMaster(me);
    const bool coMaster = clan.IsCoMaster(me);
    if (master || coMaster) m_CoMasterBtnLabel->SetText(FormatText(Text::AppointCoMaster));
    // For a co-master looking at the master, the last test fails and the button is hidden; on an
    // ordinary member's row it passes. A master passes on any row but his own.
    OutMemberBtn->GetNode().SetActive(!own && (master || (coMaster && !clan.IsMaster(member.m_UserID))));
    ChangeMasterBtn->GetNode().SetActive(!own && master);
    ChangeCoMasterBtn->GetNode().SetActive(!own && (master || coMaster));
    // Depends on the viewer's role alone, so a plain member has no way to open the menu.
    FindPart<Button>(GetNode(), "MenuBtn").GetNode().SetActive(master || coMaster);
}

void ClanMemberListSlot::DrawFigures(const FriendData& member) const {
    // The attack points belong to the battle that the member entered last. If he last entered
    // battle 41 and the clan is now registered for battle 42, his points are shown as 0; the
    // weekly and total entry counts are not affected.
    const bool thisBattle =
        member.m_LastEnterAzitBattleUniqueIndex == Main::m_UserData->m_MyClanData.m_CurRegAzitBattleUniqueIndex;
    SetFigure(*m_ClanPointLabel, member.m_ClanPoint);
    SetFigure(*m_AzitBattlePointLabel, thisBattle ? member.m_AzitBattleAttackPoint : 0);
    SetFigure(*m_AzitBattleWeekEndterCntLabel, member.m_AzitBattleWeekEnterCnt);
    SetFigure(*m_AzitBattleEnterCntLabel, member.m_AzitBattleEnterCnt);
    SetFigure(*m_ServerBattlePointLabel, member.m_ServerBattleAttackPoint);
    SetFigure(*m_ServerBattleWeekEndterCntLabel, member.m_ServerBattleWeekEnterCnt);
    SetFigure(*m_ServerBattleEnterCntLabel, member.m_ServerBattleEnterCnt);
    SetFigure(*m_GuildBosPointLabel, member.m_GuildBossPoint);
    SetFigure(*m_GuildBosWeekEndterCntLabel, member.m_GuildBossWeekEnterCnt);
    SetFigure(*m_GuildBosEnterCntLabel, member.m_GuildBossEnterCnt);
    SetFigure(*m_RubyDungeonGibuPointLabel, member.m_iRubyDungeonGibuPoint);
    SetFigure(*m_RubyDungeonGetRubyCntLabel, member.m_iRubyDungeonGetRubyCnt);
}

// The menu and the heroes take turns: opening one hides the other, and SetData starts with the
// heroes.
void ClanMemberListSlot::ClickMenuBtn() {
    m_isShowMenu = !m_isShowMenu;
    m_MenuBtnRoot->SetActive(m_isShowMenu);
    m_CharRoot->SetActive(!m_isShowMenu);
}

// The row only passes its member on. The window asks for confirmation first, and no request is
// sent before the answer.
void ClanMemberListSlot::ClickOutMemberBtn() { Main::m_Clan_Member_Window->AskRemoveMember(m_pFriendData); }
void ClanMemberListSlot::ClickChangeMasterBtn() { Main::m_Clan_Member_Window->AskChangeMaster(m_pFriendData); }
void ClanMemberListSlot::ClickChangeCoMasterBtn() { Main::m_Clan_Member_Window->AskChangeCoMaster(m_pFriendData); }

void Clan_Member_Window::InitGUI() {
    m_Panel = &FindNode(kPanel);
    m_Slots.InitGUI(*this, kScroll, kGrid, kRow);
    Bind(kFirstSort, &Clan_Member_Window::ClickSortClanPoint);
    Bind(kFirstSort + 1, &Clan_Member_Window::ClickSortAzitPoint);
    Bind(kFirstSort + 2, &Clan_Member_Window::ClickSortServerBattlePoint);
    Bind(kFirstSort + 3, &Clan_Member_Window::ClickSortGuildBossPoint);
    Bind(kFirstSort + 4, &Clan_Member_Window::ClickSortRubyDungeonPoint);
    // Registered once, for the life of the window. The handlers read the stored member when "yes"
    // is pressed, so the Ask methods must have set it by then. The message box manager must
    // already exist when this runs.
    MessageBoxManager& box = *Main::m_MessageBoxManager;
    box.OnYes(GameMessageType::DeleteMember, [this] { Start(REQ_removeclanmember(m_OutMember)); });
    box.OnYes(GameMessageType::ChangeClanMaster, [this] { Start(REQ_ChangeClanMaster(m_ChangeNewMasterInfo)); });
    box.OnYes(GameMessageType::ChangeClanCoMaster, [this] { Start(REQ_ChangeClanCoMaster(m_ChangeNewCoMasterInfo)); });
}

void Clan_Member_Window::OpenWindow() {
    // Cleared and drawn first, so that old members are not on view while the request is under way.
    // The sort type is kept, so the tab opens again with the order last chosen.
    m_MemberList.clear();
    UpdateWindow();
    Start(Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::ClanMember));
    m_Panel->SetActive(true);
    m_isVisible = true;
}

void Clan_Member_Window::CloseWindow() {
    m_Panel->SetActive(false);
    m_isVisible = false;
}

void Clan_Member_Window::UpdateWindow() {
    m_Slots.ClearList();
    // Indexed directly by the sort type, with no range check, so a new type needs an entry here as
    // well as a block in SetData and a button.
    constexpr std::array kOrders{&ListClanPointSort, &ListAzitPointSort, &ListServerBattlePointSort,
                                 &ListGuildBossPointSort, &ListRubyDungeonPointSort};
    const auto order = kOrders[static_cast<size_t>(m_ClanMemberSortType)];
    // Sorts the member list itself, and stably: members with equal scores keep the order they had.
    // Sorting by one score and then by another thus leaves ties in the order of the first.
    std::ranges::stable_sort(
        m_MemberList, [order](const FriendPtr& first, const FriendPtr& second) { return order(*first, *second) < 0; });
    for (size_t i = 0; i < m_MemberList.size(); ++i) {
        m_Slots.GetEmptySlot().SetData(m_MemberList[i], static_cast<int>(i), m_ClanMemberSortType);
    }
    // Sets all the buttons and not only the new one, so the one for the previous order loses its
    // mark.
    for (int sort = 0; sort < static_cast<int>(ClanMemberSortType::kCount); ++sort) {
        Find<Button>(kFirstSort + sort).SetChecked(sort == static_cast<int>(m_ClanMemberSortType));
    }
    m_Slots.Drawn();
}

void Clan_Member_Window::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

// Follows the usual three-way rule, where a negative result puts the first member ahead: with 80
// and 50 points the result is -1 and 80 comes first, and equal points give 0.
int Clan_Member_Window::ListClanPointSort(const FriendData& first, const FriendData& second) {
    return Descending(first.m_ClanPoint, second.m_ClanPoint);
}

int Clan_Member_Window::ListAzitPointSort(const FriendData& first, const FriendData& second) {
    return Descending(first.m_AzitBattleAttackPoint, second.m_AzitBattleAttackPoint);
}

int Clan_Member_Window::ListServerBattlePointSort(const FriendData& first, const FriendData& second) {
    return Descending(first.m_ServerBattleAttackPoint, second.m_ServerBattleAttackPoint);
}

int Clan_Member_Window::ListGuildBossPointSort(const FriendData& first, const FriendData& second) {
    return Descending(first.m_GuildBossPoint, second.m_GuildBossPoint);
}

int Clan_Member_Window::ListRubyDungeonPointSort(const FriendData& first, const FriendData& second) {
    return Descending(first.m_iRubyDungeonGibuPoint, second.m_iRubyDungeonGibuPoint);
}

// Reorders the records already held; nothing is asked of the server.
void Clan_Member_Window::Sort(ClanMemberSortType sortType) {
    m_ClanMemberSortType = sortType;
    UpdateWindow();
}

// Erases the first member with this ID, and does nothing if there is none. The caller has to
// redraw.
void Clan_Member_Window::RemoveMemberList(std::string_view userID) {
    const auto found =
        std::ranges::find(m_MemberList, userID, [](const FriendPtr& member) { return member->m_UserID; });
    if (found != m_MemberList.end()) m_MemberList.erase(found);
}

void Clan_Member_Window::AskRemoveMember(FriendPtr member) {
    // The name is read here, before the last line moves the member away and leaves the parameter
    // empty.
    Main::m_MessageBoxManager->Add_Message(GameMessageType::DeleteMember,
                                           FormatText(Text::AskExpelMember, member->m_UserName));
    // Kept until "yes" is pressed; a later question of the same kind replaces it. Each of the
    // three questions has its own field, so they do not overwrite one another's member.
    m_OutMember = std::move(member);
}

void Clan_Member_Window::AskChangeMaster(FriendPtr member) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ChangeClanMaster,
                                           FormatText(Text::AskChangeMaster, member->m_UserName));
    m_ChangeNewMasterInfo = std::move(member);
}

void Clan_Member_Window::AskChangeCoMaster(FriendPtr member) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ChangeClanCoMaster,
                                           FormatText(Text::AskChangeCoMaster, member->m_UserName));
    m_ChangeNewCoMasterInfo = std::move(member);
}

Routine Clan_Member_Window::REQ_removeclanmember(FriendPtr member) {
    return SendAsLeader("removeclanmember", {{"RemoveMemberID", member->m_UserID}});
}

void Clan_Member_Window::RES_removeclanmember(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // The member to remove is taken from the reply and not from m_OutMember, which may already
    // hold the subject of another question.
    reply.ForEachRow([this](const ReplyRow& row) {
        RemoveMemberList(row.Text(0));
        ShowText(Text::MemberExpelled);
    });
    UpdateWindow();
}

Routine Clan_Member_Window::REQ_ChangeClanMaster(FriendPtr member) {
    return SendAsLeader("changeclanmaster",
                        {{"NewMasterID", member->m_UserID}, {"NewMasterNickName", member->m_UserName}});
}

void Clan_Member_Window::RES_ChangeClanMaster(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // Writes the new master into the shared clan data before the redraw. UpdateWindow then works
    // out the role marks and commands afresh, so a former master loses the master's commands at
    // once.
    reply.ForEachRow([](const ReplyRow& row) {
        ClanData& clan = Main::m_UserData->m_MyClanData;
        clan.m_MasterUserID = row.Text(0);
        clan.m_MasterUserNickName = row.Text(1);
        // The stored code is replaced together with the role; the co-master's reply does the same.
        clan.m_ClanSecurityCode = kAnyClanSecurityCode;
        ShowText(Text::MasterChanged, row.Text(1));
    });
    UpdateWindow();
}

Routine Clan_Member_Window::REQ_ChangeClanCoMaster(FriendPtr member) {
    return SendAsLeader("changeclancomaster",
                        {{"NewMasterID", member->m_UserID}, {"NewMasterNickName", member->m_UserName}});
}

void Clan_Member_Window::RES_ChangeClanCoMaster(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([](const ReplyRow& row) {
        ClanData& clan = Main::m_UserData->m_MyClanData;
        // The clan data has room for one co-master, so an appointment overwrites the one before.
        clan.m_CoMasterUserID = row.Text(0);
        clan.m_CoMasterUserNickName = row.Text(1);
        clan.m_ClanSecurityCode = kAnyClanSecurityCode;
        ShowText(Text::CoMasterChanged, row.Text(1));
    });
    // No member has joined or left, but the rows are redrawn because their role marks and commands
    // depend on the clan data just changed.
    UpdateWindow();
}

}  // namespace crownlane
