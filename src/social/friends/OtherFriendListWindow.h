#pragma once

#include "social/friends/FriendRowsWindow.h"

namespace crownlane {

class Label;

/// The requests that wait for the player's answer, each with its accept button, and the refusal of them all.
class OtherFriendListWindow : public FriendRowsWindow {
public:
    OtherFriendListWindow();

    void InitGUI() override;
    /// Shows what is held at once, and asks for the requests again.
    void OpenWindow() override;
    /// A request from one who is a friend by now is passed over.
    void UpdateWindow();
    void ClickFriendListReflash();
    void ClickDeleteAllBtn();

private:
    Routine Req_Info();

    Label* m_CurCntLabel = nullptr;
};

}  // namespace crownlane
