/*
 * Asks the server about those who want to be the player's friends, and empties the local list once
 * it has accepted refusing them all.
 */
#include "social/OtherFriendManager.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "social/friends/OtherFriendListWindow.h"

namespace crownlane {

Routine OtherFriendManager::GetOtherFriendServerInfo() const {
    return Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::RequestFriend);
}

Routine OtherFriendManager::REQ_removeallfriendrequest() const {
    return Main::m_PHPServerLayer->Send("removeallfriendrequest");
}

void OtherFriendManager::RES_removeallfriendrequest(const ReplyPacket& reply) {
    // A refused reply leaves both the list and its window as they were.
    if (Refused(reply)) return;
    m_OtherFriendList.clear();
    Main::m_OtherFriendListWindow->UpdateWindow();
}

}  // namespace crownlane
