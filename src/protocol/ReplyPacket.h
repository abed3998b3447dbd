#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/ReplyRow.h"

namespace crownlane {

inline constexpr const char* kResultOk = "1";
inline constexpr const char* kResultFailed = "0";

/// The plain text of a reply: the command, "?", the result code, "&" and the rows, each ended by "&".
struct ReplyPacket {
    std::string m_Command;
    std::string m_Result;
    std::string m_Payload;

    static std::optional<ReplyPacket> Parse(std::string_view text);
    std::string ToText() const { return m_Command + '?' + m_Result + kRowEnd + m_Payload; }

    bool IsOk() const { return m_Result == kResultOk; }
    /// The row of a reply that has one. Throws `BadReply` when there is none.
    ReplyRow Row() const;
    /// For lists: a row for which `read` throws `BadReply` is logged and skipped.
    void ForEachRow(const std::function<void(const ReplyRow&)>& read) const;
};

}  // namespace crownlane
