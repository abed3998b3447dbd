#pragma once

#include <cstdint>
#include <string>

namespace crownlane {

/// One line of a chat channel, or a notice of the panel's own.
struct ChatData {
    static constexpr const char* kNoticeSender = "-1";

    /// The sender's id; "-1" for a notice, empty for a clan line.
    std::string m_UserID;
    int m_ClanIndex = 0;
    /// Seconds of the server's clock.
    std::int64_t m_CreateTime = 0;
    /// As written by the sender's client, colour tags included.
    std::string m_Message;
};

}  // namespace crownlane
