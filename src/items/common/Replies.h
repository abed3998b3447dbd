#pragma once

#include "frame/ShowText.h"
#include "protocol/ReplyPacket.h"

namespace crownlane {

/// Whether the items' reply changes nothing: a refusal "0" says so with an empty floating text, other codes are silent.
inline bool RefusedReply(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    return !reply.IsOk();
}

}  // namespace crownlane
