#pragma once

#include "engine/scene/Component.h"
#include "net/FriendData.h"
#include "social/ClanRowLook.h"

namespace crownlane {

class Label;

/// One player in the friend, received-request or search window. Each window's row template carries the buttons that
/// fit it, bound by handler name; the friend rows also carry the player's own greeting button.
class FriendListSlot : public Component {
public:
    void SetData(FriendPtr player);

    /// Asks whether to end the friendship.
    void ClickAbandonBtn();
    /// Writes a mail to the friend.
    void ClickMessageBtn();
    void ClickMessageEdit();
    /// Accepts the player's request.
    void ClickAddFriendBtn();
    void ClickRequestFriendBtn();

    bool m_isUse = false;

private:
    void Awake() override;

    FriendPtr m_pFriendData;
    Label* m_FriendNameLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_LastConnectDayLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    /// Only the friend rows have them: the greeting button on the player's own row, the others on the rest.
    Node* m_MessageEditObjRoot = nullptr;
    Node* m_FriendOutObjRoot = nullptr;
    FourHeroCells m_FriendMasterCharSlot{};
};

}  // namespace crownlane
