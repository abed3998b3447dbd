/*
 * Rebuilds a text letter by letter. Invalid UTF-8 is replaced first, so that decoding cannot fail
 * on it; then unwanted letters are left out and the rest is trimmed.
 */
#include "server/core/PlayerText.h"

#include <utf8.h>

#include <iterator>

#include "base/Parse.h"
#include "protocol/ReplyRow.h"
#include "server/core/TextChecks.h"

namespace crownlane::server {
namespace {

/// Enough for the letters of every script the game shows; more only stack up over the lines around.
constexpr int kMostMarks = 2;

bool IsDropped(char32_t letter) {
    return letter < ' ' || letter == 0x7F || letter == static_cast<unsigned char>(kRowEnd) ||
           letter == static_cast<unsigned char>(kFieldSeparator) || Hides(letter);
}

}  // namespace

std::string PlayerText(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string kept;
    int marks = 0;
    bool visible = false;
    for (auto at = valid.begin(); at != valid.end();) {
        const char32_t letter = utf8::next(at, valid.end());
        if (IsDropped(letter)) continue;
        // A dropped letter leaves the count as it is, so marks with a hidden letter between them
        // still count as one stack.
        marks = IsCombiningMark(letter) ? marks + 1 : 0;
        if (marks > kMostMarks) continue;
        // Spaces, blank marks and combining marks do not make a text visible by themselves.
        visible = visible || (marks == 0 && !IsSpace(letter) && !IsBlankMark(letter));
        kept += letter;
    }
    if (!visible) return "";
    return std::string(Trim(utf8::utf32to8(kept)));
}

}  // namespace crownlane::server
