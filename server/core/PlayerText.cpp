#include "server/core/PlayerText.h"

#include <algorithm>

#include "base/Parse.h"
#include "protocol/ReplyRow.h"

namespace crownlane::server {

std::string PlayerText(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](unsigned char c) { return c < ' ' || c == '\x7f' || c == kRowEnd || c == kFieldSeparator; });
    return std::string(Trim(kept));
}

}  // namespace crownlane::server
