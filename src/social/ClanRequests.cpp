/*
 * Sends a clan leader's command, with the clan index and security code read from the player's data
 * at the time the packet is filled.
 */
#include "social/ClanRequests.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"

namespace crownlane {

Routine SendAsLeader(std::string command, RequestKeys keys) {
    return Main::m_PHPServerLayer->Send(command, [keys](RequestPacket& packet) {
        const UserData& data = *Main::m_UserData;
        packet.Add("ClanIndex", data.m_UserInfo.m_MyClanIndex);
        packet.Add("ClanSecurityCode", data.m_MyClanData.m_ClanSecurityCode);
        for (const auto& [key, value] : keys) packet.Add(key, value);
    });
}

}  // namespace crownlane
