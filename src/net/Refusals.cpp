/*
 * Turns a failed reply into at most one floating text, and tells the caller whether to stop.
 */
#include "net/Refusals.h"

#include <algorithm>

#include "frame/ShowText.h"

namespace crownlane {

bool Refused(const ReplyPacket& reply, std::span<const RefusalText> texts, std::string_view bareFailure) {
    if (reply.IsOk()) return false;
    // The list is searched first, so an entry for "0" takes precedence over `bareFailure`.
    if (const auto listed = std::ranges::find(texts, reply.m_Result, &RefusalText::m_Result); listed != texts.end()) {
        ShowText(listed->m_Text);
    } else if (reply.m_Result == kResultFailed) {
        ShowText(bareFailure);
    }
    return true;
}

}  // namespace crownlane
