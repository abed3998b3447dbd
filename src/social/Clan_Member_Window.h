#pragma once

#include <array>

#include "frame/GuiComponent.h"
#include "frame/gui/PooledList.h"
#include "net/FriendData.h"
#include "social/ClanRowLook.h"

namespace crownlane {

class Button;
class Label;
struct ReplyPacket;

enum class ClanMemberSortType { ClanPoint, AzitPoint, ServerPoint, GuildBossPoint, RubyDungeonPoint, kCount };

/// A row of the clan's members: the member's figures of the chosen sort, his heroes, and a leader's commands on him.
class ClanMemberListSlot : public Component {
public:
    void SetData(FriendPtr member, int position, ClanMemberSortType sortType);
    /// Swaps the heroes for the commands, and back.
    void ClickMenuBtn();
    void ClickOutMemberBtn();
    void ClickChangeMasterBtn();
    void ClickChangeCoMasterBtn();

    bool m_isUse = false;

private:
    void Awake() override;
    void FindFigures(Node& row);
    void DrawCommands(const FriendData& member) const;
    void DrawFigures(const FriendData& member) const;

    FriendPtr m_pFriendData;
    Label* m_RankingLabel = nullptr;
    Label* m_MemberNameLabel = nullptr;
    Button* OutMemberBtn = nullptr;
    Button* ChangeMasterBtn = nullptr;
    Button* ChangeCoMasterBtn = nullptr;
    Label* m_CoMasterBtnLabel = nullptr;
    Label* m_ClanJoinDayLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_LastConnectDayLabel = nullptr;
    Node* m_MenuBtnRoot = nullptr;
    Node* m_CharRoot = nullptr;
    FourHeroCells m_FriendMasterCharSlot{};
    bool m_isShowMenu = false;

    // The five blocks of figures, of which the one of the sort shows.
    Node* m_InfoRoot = nullptr;
    Node* m_AzitBattleInfoRoot = nullptr;
    Node* m_ServerBattleInfoRoot = nullptr;
    Node* m_GuildBossBattleInfoRoot = nullptr;
    Node* m_RubyDungeonRoot = nullptr;
    Label* m_ClanPointLabel = nullptr;
    Label* m_AzitBattlePointLabel = nullptr;
    Label* m_AzitBattleWeekEndterCntLabel = nullptr;
    Label* m_AzitBattleEnterCntLabel = nullptr;
    Label* m_ServerBattlePointLabel = nullptr;
    Label* m_ServerBattleWeekEndterCntLabel = nullptr;
    Label* m_ServerBattleEnterCntLabel = nullptr;
    Label* m_GuildBosPointLabel = nullptr;
    Label* m_GuildBosWeekEndterCntLabel = nullptr;
    Label* m_GuildBosEnterCntLabel = nullptr;
    Label* m_RubyDungeonGibuPointLabel = nullptr;
    Label* m_RubyDungeonGetRubyCntLabel = nullptr;
};

/// The hub's tab of the clan's members, sorted by one of five figures.
class Clan_Member_Window : public GuiComponent {
public:
    void InitGUI() override;
    /// Empties the list and asks for the members again.
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    void AddMemberInfo(FriendPtr player) { AddOrReplace(m_MemberList, std::move(player)); }
    void RemoveMemberList(std::string_view userID);
    void Sort(ClanMemberSortType sortType);
    void ClickSortClanPoint() { Sort(ClanMemberSortType::ClanPoint); }
    void ClickSortAzitPoint() { Sort(ClanMemberSortType::AzitPoint); }
    void ClickSortServerBattlePoint() { Sort(ClanMemberSortType::ServerPoint); }
    void ClickSortGuildBossPoint() { Sort(ClanMemberSortType::GuildBossPoint); }
    void ClickSortRubyDungeonPoint() { Sort(ClanMemberSortType::RubyDungeonPoint); }

    // The orders of the five sorts, highest first: 1 when the first member's figure is the smaller, -1 when it is the
    // larger, 0 when they are equal.
    static int ListClanPointSort(const FriendData& first, const FriendData& second);
    static int ListAzitPointSort(const FriendData& first, const FriendData& second);
    static int ListServerBattlePointSort(const FriendData& first, const FriendData& second);
    static int ListGuildBossPointSort(const FriendData& first, const FriendData& second);
    static int ListRubyDungeonPointSort(const FriendData& first, const FriendData& second);

    /// Each asks first; the member waits in the window until the answer.
    void AskRemoveMember(FriendPtr member);
    void AskChangeMaster(FriendPtr member);
    void AskChangeCoMaster(FriendPtr member);

    Routine REQ_removeclanmember(FriendPtr member);
    void RES_removeclanmember(const ReplyPacket& reply);
    Routine REQ_ChangeClanMaster(FriendPtr member);
    void RES_ChangeClanMaster(const ReplyPacket& reply);
    Routine REQ_ChangeClanCoMaster(FriendPtr member);
    void RES_ChangeClanCoMaster(const ReplyPacket& reply);

    bool m_isVisible = false;
    FriendList m_MemberList;
    ClanMemberSortType m_ClanMemberSortType = ClanMemberSortType::ClanPoint;

private:
    void Update() override;

    Node* m_Panel = nullptr;
    PooledList<ClanMemberListSlot> m_Slots;
    /// The message box's contexts, by kind.
    FriendPtr m_OutMember;
    FriendPtr m_ChangeNewMasterInfo;
    FriendPtr m_ChangeNewCoMasterInfo;
};

}  // namespace crownlane
