#include "social/FriendManager.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

Routine FriendManager::GetFriendServerInfo() const {
    return Main::m_PHPServerLayer->REQ_OtherUserInfo("", FriendType::Friend);
}

}  // namespace crownlane
