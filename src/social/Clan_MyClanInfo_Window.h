#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct ReplyPacket;

/// The player's own clan.
class Clan_MyClanInfo_Window : public Component {
public:
    Routine REQ_myclaninfo();
    void RES_myclaninfo(const ReplyPacket& reply);

    /// 1 while the clan's daily reward waits.
    int m_isExistClanReward = 0;
};

}  // namespace crownlane
