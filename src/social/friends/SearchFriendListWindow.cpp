/*
 * Shows players the server found, either by recommendation when the window opens or by nickname on
 * a press of the search button. Both replies end in TakeFound, which replaces m_SearchedFriendList
 * and redraws unless the reply is refused. UpdateWindow draws only from that list, so a change to
 * the list shows after the next call of it.
 */
#include "social/friends/SearchFriendListWindow.h"

#include <algorithm>

#include "engine/widgets/TextInput.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "social/FriendManager.h"

namespace crownlane {
namespace {

enum Id { kInput = 2402, kSearch = 2404, kScroll = 2405, kGrid = 2406, kRow = 2499 };

constexpr std::string_view kNoneFound = "-2";

}  // namespace

SearchFriendListWindow::SearchFriendListWindow() : FriendRowsWindow("SearchFriendListWindow", {kScroll, kGrid, kRow}) {}

void SearchFriendListWindow::InitGUI() {
    FriendRowsWindow::InitGUI();
    m_SearchFriendNameInput = &Find<TextInput>(kInput);
    Bind(kSearch, &SearchFriendListWindow::ClickSearchFriendBtn);
}

void SearchFriendListWindow::OpenWindow() {
    Start(REQ_getrecommandfriendlist());
    Window::OpenWindow();
}

void SearchFriendListWindow::ClickSearchFriendBtn() {
    const std::string nickname = m_SearchFriendNameInput->Text();
    // An empty input sends nothing and leaves the present rows.
    if (!nickname.empty()) Start(REQ_SearchFriend(nickname));
}

// Takes out the first entry with this id and does nothing if there is none. The rows stay as drawn
// until UpdateWindow runs.
void SearchFriendListWindow::RemoveList(std::string_view userID) {
    const auto found =
        std::ranges::find(m_SearchedFriendList, userID, [](const FriendPtr& player) { return player->m_UserID; });
    if (found != m_SearchedFriendList.end()) m_SearchedFriendList.erase(found);
}

void SearchFriendListWindow::UpdateWindow() {
    const FriendManager& friends = *Main::m_FriendManager;
    m_Slots.ClearList();
    size_t shown = 0;
    for (const FriendPtr& player : m_SearchedFriendList) {
        // TakeFound has dropped friends already, but a player may have become one since the reply
        // came.
        if (friends.isFriend(player->m_UserID)) continue;
        m_Slots.GetEmptySlot().SetData(player);
        ++shown;
    }
    ShowEmpty(shown == 0);
    m_Slots.Drawn();
}

Routine SearchFriendListWindow::REQ_SearchFriend(std::string nickname) {
    return Main::m_PHPServerLayer->Send("searchfriend",
                                        [nickname](RequestPacket& keys) { keys.Add("FriendName", nickname); });
}

void SearchFriendListWindow::RES_SearchFriend(const ReplyPacket& reply) { TakeFound(reply); }

Routine SearchFriendListWindow::REQ_getrecommandfriendlist() {
    return Main::m_PHPServerLayer->Send("getrecommandfriendlist");
}

void SearchFriendListWindow::RES_getrecommandfriendlist(const ReplyPacket& reply) { TakeFound(reply); }

void SearchFriendListWindow::TakeFound(const ReplyPacket& reply) {
    // Must come before Refused: finding nobody is a result, which empties the list, whereas a
    // refusal leaves the list and the rows as they are.
    if (reply.m_Result == kNoneFound) {
        m_SearchedFriendList.clear();
        return UpdateWindow();
    }
    if (Refused(reply)) return;
    const std::string& me = Main::m_UserData->m_UserInfo.m_ID;
    m_SearchedFriendList.clear();
    reply.ForEachRow([this, &me](const ReplyRow& row) {
        auto player = std::make_shared<const FriendData>(FriendData::FromOtherUserRow(row));
        // Skips this row only, since the return leaves the lambda and not TakeFound.
        if (player->m_UserID == me || Main::m_FriendManager->isFriend(player->m_UserID)) return;
        m_SearchedFriendList.push_back(std::move(player));
    });
    UpdateWindow();
}

}  // namespace crownlane
