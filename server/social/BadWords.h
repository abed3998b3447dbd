#pragma once

#include <string_view>

namespace crownlane::server {

/// Whether a message holds a word of the list that the client refuses in chat lines, mails and posts.
bool HasBadChatWord(std::string_view text);

}  // namespace crownlane::server
