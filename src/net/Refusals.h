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

/// What a bare "0" shows: most replies an empty floating text, a few the word below.
inline constexpr std::string_view kFailWord = "fail";

/// Whether the result is other than "1". It then shows the text listed for that result; an unlisted "0" shows
/// `bareFailure`, and any other nothing.
bool Refused(const ReplyPacket& reply, std::span<const RefusalText> texts, std::string_view bareFailure = "");
inline bool Refused(const ReplyPacket& reply, std::initializer_list<RefusalText> texts = {},
                    std::string_view bareFailure = "") {
    return Refused(reply, std::span<const RefusalText>(texts.begin(), texts.size()), bareFailure);
}

}  // namespace crownlane
