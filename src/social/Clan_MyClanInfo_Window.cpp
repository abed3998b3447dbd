#include "social/Clan_MyClanInfo_Window.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

Routine Clan_MyClanInfo_Window::REQ_myclaninfo() {
    return Main::m_PHPServerLayer->Send(
        "myclaninfo", [](RequestPacket& keys) { keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex); });
}

void Clan_MyClanInfo_Window::RES_myclaninfo(const ReplyPacket& reply) {
    constexpr std::string_view kNotAMember = "4";
    UserData& data = *Main::m_UserData;
    if (reply.m_Result == kNotAMember) data.m_UserInfo.ResetClanInfo();
    if (!reply.IsOk()) return;
    data.m_MyClanData = ClanData::FromClanInfoRow(reply.Row());
    data.m_UserInfo.m_MyClanIndex = data.m_MyClanData.m_ClanIndex;
    data.m_UserInfo.m_MyClanName = data.m_MyClanData.m_ClanName;
}

}  // namespace crownlane
