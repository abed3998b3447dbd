#pragma once

#include "social/friends/FriendRowsWindow.h"

namespace crownlane {

class Label;

/// The player's own row first, then his friends, their count against the cap, the refresh and the invitation.
class FriendListWindow : public FriendRowsWindow {
public:
    FriendListWindow();

    void InitGUI() override;
    /// Shows what is held at once, and asks for the friends again.
    void OpenWindow() override;
    void UpdateWindow();
    void ClickFriendListReflash();
    void ClickSearchFriendBtn();
    void ClickOtherFriendBtn();
    /// Hands the invitation with the player's code to whatever the device shares text with.
    void ClickSendInviteBtn();

private:
    Routine Req_Info();
    /// The player as his friends see him.
    static FriendPtr OwnRecord();

    Label* m_MaxFriendCntLabel = nullptr;
};

}  // namespace crownlane
