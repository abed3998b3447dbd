#include "protocol/ReplyPacket.h"

#include "base/Log.h"
#include "base/Parse.h"

namespace crownlane {

std::optional<ReplyPacket> ReplyPacket::Parse(std::string_view text) {
    const size_t headEnd = text.find(kRowEnd);
    if (headEnd == std::string_view::npos) return std::nullopt;
    const auto head = Split(text.substr(0, headEnd), '?');
    if (head.size() != 2) return std::nullopt;
    return ReplyPacket{std::string(head[0]), std::string(head[1]), std::string(text.substr(headEnd + 1))};
}

ReplyRow ReplyPacket::Row() const {
    const size_t end = m_Payload.find(kRowEnd);
    if (end == std::string::npos) throw BadReply("there is no row");
    return ReplyRow(std::string_view(m_Payload).substr(0, end));
}

void ReplyPacket::ForEachRow(const std::function<void(const ReplyRow&)>& read) const {
    auto rows = Split(m_Payload, kRowEnd);
    rows.pop_back();
    for (const std::string_view row : rows) {
        try {
            read(ReplyRow(row));
        } catch (const BadReply& fault) {
            LogWarning("Skipped a row of the reply to {0}: {1}", m_Command, fault.what());
        }
    }
}

}  // namespace crownlane
