#pragma once

#include <array>

#include "frame/GuiComponent.h"
#include "social/ClanRowLook.h"
#include "social/FriendData.h"
#include "social/PooledList.h"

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
    void DrawFigures(const FriendData& member) const;

    FriendPtr m_pFriendData;
    Node* m_MenuBtnRoot = nullptr;
    Node* m_CharRoot = nullptr;
    std::array<Node*, static_cast<size_t>(ClanMemberSortType::kCount)> m_InfoRoots{};
    std::array<Button*, 3> m_CommandBtns{};
    FourHeroCells m_FriendMasterCharSlot{};
    bool m_isShowMenu = false;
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
