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

enum Id { kPanel = 5600, kScroll = 5601, kGrid = 5602, kFirstSort = 5610, kRow = 5699 };
enum Command { kOut, kMaster, kCoMaster };

constexpr std::array<const char*, 5> kInfoRootNames{"Info", "AzitInfo", "ServerInfo", "GuildBossInfo", "RubyInfo"};

/// The member's figure by which the list is sorted, highest first.
std::int64_t SortKey(const FriendData& member, ClanMemberSortType sortType) {
    switch (sortType) {
        case ClanMemberSortType::AzitPoint: return member.m_AzitBattleAttackPoint;
        case ClanMemberSortType::ServerPoint: return member.m_ServerBattleAttackPoint;
        case ClanMemberSortType::GuildBossPoint: return member.m_GuildBossPoint;
        case ClanMemberSortType::RubyDungeonPoint: return member.m_iRubyDungeonGibuPoint;
        default: return member.m_ClanPoint;
    }
}

void SetLabel(Node& row, std::string_view name, std::int64_t value) {
    FindPart<Label>(row, name).SetText(Format("{0:N0}", value));
}

}  // namespace

void ClanMemberListSlot::Awake() {
    Node& row = GetNode();
    m_MenuBtnRoot = row.Find("Menu");
    m_CharRoot = row.Find("Heroes");
    for (size_t i = 0; i < kInfoRootNames.size(); ++i) m_InfoRoots[i] = row.Find(kInfoRootNames[i]);
    m_CommandBtns = {&FindPart<Button>(row, "Menu/Out"), &FindPart<Button>(row, "Menu/Master"),
                     &FindPart<Button>(row, "Menu/CoMaster")};
    m_CommandBtns[kOut]->OnClick([this] { ClickOutMemberBtn(); });
    m_CommandBtns[kMaster]->OnClick([this] { ClickChangeMasterBtn(); });
    m_CommandBtns[kCoMaster]->OnClick([this] { ClickChangeCoMasterBtn(); });
    FindPart<Button>(row, "MenuBtn").OnClick([this] { ClickMenuBtn(); });
    FindPart<Button>(row, "Message").OnClick([this] { Main::m_ClanMessageWindow->OpenWindow(m_pFriendData); });
    m_FriendMasterCharSlot = FindFourHeroes(row);
}

void ClanMemberListSlot::SetData(FriendPtr member, int position, ClanMemberSortType sortType) {
    m_pFriendData = std::move(member);
    const FriendData& shown = *m_pFriendData;
    const UserData& data = *Main::m_UserData;
    Node& row = GetNode();
    m_isShowMenu = false;
    m_MenuBtnRoot->SetActive(false);
    m_CharRoot->SetActive(true);
    for (size_t i = 0; i < m_InfoRoots.size(); ++i) m_InfoRoots[i]->SetActive(i == static_cast<size_t>(sortType));

    FindPart<Label>(row, "Ranking").SetText(Format("{0}", position + 1));
    DrawName(FindPart<Label>(row, "Name"), shown.m_UserName,
             shown.m_UserID == data.m_UserInfo.m_ID ? shown.m_UserName : "");
    const ClanData& clan = data.m_MyClanData;
    const std::string& me = data.m_UserInfo.m_ID;
    const bool own = shown.m_UserID == me;
    for (Button* button : m_CommandBtns) button->GetNode().SetActive(false);
    if (clan.IsMaster(me) && !own) {
        for (Button* button : m_CommandBtns) button->GetNode().SetActive(true);
    }
    if (clan.IsCoMaster(me) && !own) {
        m_CommandBtns[kOut]->GetNode().SetActive(!clan.IsMaster(shown.m_UserID));
        m_CommandBtns[kCoMaster]->GetNode().SetActive(true);
    }
    row.Find("Role/Master")->SetActive(clan.IsMaster(shown.m_UserID));
    row.Find("Role/CoMaster")->SetActive(clan.IsCoMaster(shown.m_UserID));
    FindPart<Button>(row, "MenuBtn").GetNode().SetActive(clan.IsMaster(me) || clan.IsCoMaster(me));
    DrawFigures(shown);
    FindPart<Label>(row, "JoinDay").SetText(Format("{0}", shown.m_ClanJoinDay));
    FindPart<Label>(row, "LastConnect").SetText(FriendManager::GetLastConnectTimeString(shown.m_iLastConnectTime));
    FindPart<Label>(row, "BattleRating").SetText(FormatText(Text::BattleRatingValue, shown.m_CurBattleRating));
    DrawFourHeroes(m_FriendMasterCharSlot, shown);
}

void ClanMemberListSlot::DrawFigures(const FriendData& member) const {
    Node& row = GetNode();
    const bool thisBattle =
        member.m_LastEnterAzitBattleUniqueIndex == Main::m_UserData->m_MyClanData.m_CurRegAzitBattleUniqueIndex;
    SetLabel(row, "Info/ClanPoint", member.m_ClanPoint);
    SetLabel(row, "AzitInfo/Point", thisBattle ? member.m_AzitBattleAttackPoint : 0);
    SetLabel(row, "AzitInfo/Week", member.m_AzitBattleWeekEnterCnt);
    SetLabel(row, "AzitInfo/Total", member.m_AzitBattleEnterCnt);
    SetLabel(row, "ServerInfo/Point", member.m_ServerBattleAttackPoint);
    SetLabel(row, "ServerInfo/Week", member.m_ServerBattleWeekEnterCnt);
    SetLabel(row, "ServerInfo/Total", member.m_ServerBattleEnterCnt);
    SetLabel(row, "GuildBossInfo/Point", member.m_GuildBossPoint);
    SetLabel(row, "GuildBossInfo/Week", member.m_GuildBossWeekEnterCnt);
    SetLabel(row, "GuildBossInfo/Total", member.m_GuildBossEnterCnt);
    SetLabel(row, "RubyInfo/Point", member.m_iRubyDungeonGibuPoint);
    SetLabel(row, "RubyInfo/Rubies", member.m_iRubyDungeonGetRubyCnt);
}

void ClanMemberListSlot::ClickMenuBtn() {
    m_isShowMenu = !m_isShowMenu;
    m_MenuBtnRoot->SetActive(m_isShowMenu);
    m_CharRoot->SetActive(!m_isShowMenu);
}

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
    MessageBoxManager& box = *Main::m_MessageBoxManager;
    box.OnYes(GameMessageType::DeleteMember, [this] { Start(REQ_removeclanmember(m_OutMember)); });
    box.OnYes(GameMessageType::ChangeClanMaster, [this] { Start(REQ_ChangeClanMaster(m_ChangeNewMasterInfo)); });
    box.OnYes(GameMessageType::ChangeClanCoMaster, [this] { Start(REQ_ChangeClanCoMaster(m_ChangeNewCoMasterInfo)); });
}

void Clan_Member_Window::OpenWindow() {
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
    std::ranges::stable_sort(m_MemberList, std::greater{},
                             [this](const FriendPtr& member) { return SortKey(*member, m_ClanMemberSortType); });
    for (size_t i = 0; i < m_MemberList.size(); ++i) {
        m_Slots.GetEmptySlot().SetData(m_MemberList[i], static_cast<int>(i), m_ClanMemberSortType);
    }
    for (int sort = 0; sort < static_cast<int>(ClanMemberSortType::kCount); ++sort) {
        Find<Button>(kFirstSort + sort).SetChecked(sort == static_cast<int>(m_ClanMemberSortType));
    }
    m_Slots.Drawn();
}

void Clan_Member_Window::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void Clan_Member_Window::Sort(ClanMemberSortType sortType) {
    m_ClanMemberSortType = sortType;
    UpdateWindow();
}

void Clan_Member_Window::RemoveMemberList(std::string_view userID) {
    const auto found =
        std::ranges::find(m_MemberList, userID, [](const FriendPtr& member) { return member->m_UserID; });
    if (found != m_MemberList.end()) m_MemberList.erase(found);
}

void Clan_Member_Window::AskRemoveMember(FriendPtr member) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::DeleteMember,
                                           FormatText(Text::AskExpelMember, member->m_UserName));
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
    reply.ForEachRow([](const ReplyRow& row) {
        ClanData& clan = Main::m_UserData->m_MyClanData;
        clan.m_MasterUserID = row.Text(0);
        clan.m_MasterUserNickName = row.Text(1);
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
        clan.m_CoMasterUserID = row.Text(0);
        clan.m_CoMasterUserNickName = row.Text(1);
        clan.m_ClanSecurityCode = kAnyClanSecurityCode;
        ShowText(Text::CoMasterChanged, row.Text(1));
    });
    UpdateWindow();
}

}  // namespace crownlane
