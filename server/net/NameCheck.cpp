/*
 * Decodes a name into code points and refuses it if one of them is unfit or a space stands at
 * either end.
 */
#include "server/net/NameCheck.h"

#include <utf8.h>

#include <algorithm>
#include <vector>

#include "server/core/TextChecks.h"

namespace crownlane::server {

bool ShowsAsWritten(std::string_view name) {
    // Checked first, because utf8to32 throws on malformed input.
    if (!utf8::is_valid(name.begin(), name.end())) return false;
    std::vector<char32_t> letters;
    utf8::utf8to32(name.begin(), name.end(), std::back_inserter(letters));
    if (std::ranges::any_of(letters, [](char32_t letter) { return Hides(letter) || IsBlankMark(letter); })) {
        return false;
    }
    return !letters.empty() && !IsSpace(letters.front()) && !IsSpace(letters.back());
}

}  // namespace crownlane::server
