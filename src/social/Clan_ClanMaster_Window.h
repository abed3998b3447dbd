#pragma once

#include "frame/GuiComponent.h"
#include "frame/gui/PooledList.h"
#include "net/FriendData.h"
#include "social/ClanRowLook.h"

namespace crownlane {

class Label;
struct ReplyPacket;

/// A row of those who asked to join.
class ClanWantMemberListSlot : public Component {
public:
    void SetData(FriendPtr applicant);
    void ClickJoinOK();
    void ClickJoinNo();

    bool m_isUse = false;

private:
    void Awake() override;

    FriendPtr m_pFriendData;
    Label* m_ClanNameLabel = nullptr;
    Label* m_WantMemberNameLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_LastConnectDayLabel = nullptr;
    FourHeroCells m_FriendMasterCharSlot{};
};

/// The hub's tab, for the master and the co-master, of those who asked to join the clan.
class Clan_ClanMaster_Window : public GuiComponent {
public:
    void InitGUI() override;
    /// Empties the list and asks for the applicants again.
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    void AddWantJoinUserInfo(FriendPtr player) { AddOrReplace(m_WantJoinUserList, std::move(player)); }
    void RemoveWantJoinUserList(std::string_view userID);
    void ClickRemoveAll();

    Routine REQ_addclanmember(std::string userID);
    void RES_addclanmember(const ReplyPacket& reply);
    Routine REQ_removewantclanmember(std::string userID);
    void RES_removewantclanmember(const ReplyPacket& reply);
    Routine REQ_removewantclanmemberall();
    void RES_removewantclanmemberall(const ReplyPacket& reply);

    bool m_isVisible = false;
    FriendList m_WantJoinUserList;

private:
    void Update() override;

    Node* m_Panel = nullptr;
    PooledList<ClanWantMemberListSlot> m_Slots;
};

}  // namespace crownlane
