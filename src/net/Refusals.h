#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/Text.h"
#include "protocol/ReplyPacket.h"

namespace crownlane {

struct RefusalText {
    std::string_view m_Result;
    int m_Text;
};

/// Whether the result is other than "1". It then shows the text listed for that result; an unlisted "0" shows "fail",
/// and any other nothing.
bool Refused(const ReplyPacket& reply, std::span<const RefusalText> texts);
inline bool Refused(const ReplyPacket& reply, std::initializer_list<RefusalText> texts = {}) {
    return Refused(reply, std::span<const RefusalText>(texts.begin(), texts.size()));
}

}  // namespace crownlane
