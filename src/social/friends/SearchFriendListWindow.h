#pragma once

#include <string_view>

#include "social/friends/FriendRowsWindow.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Players whom the server recommends as soon as it opens, and those found by nickname, each with a request button.
class SearchFriendListWindow : public FriendRowsWindow {
public:
    SearchFriendListWindow();

    void InitGUI() override;
    /// Asks for recommendations; until they come, the rows of the last drawing stay.
    void OpenWindow() override;
    void ClickSearchFriendBtn();
    void RemoveList(std::string_view userID);
    void UpdateWindow();

    Routine REQ_SearchFriend(std::string nickname);
    void RES_SearchFriend(const ReplyPacket& reply);
    Routine REQ_getrecommandfriendlist();
    void RES_getrecommandfriendlist(const ReplyPacket& reply);

    FriendList m_SearchedFriendList;

private:
    /// Both replies replace the list with the players that are neither the player nor his friends.
    void TakeFound(const ReplyPacket& reply);

    TextInput* m_SearchFriendNameInput = nullptr;
};

}  // namespace crownlane
