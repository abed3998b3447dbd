#include "server/net/NameCheck.h"

#include <utf8.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace crownlane::server {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// Format characters (zero-width ones, bidi controls, tags), the second set of control characters, and the line and
/// paragraph separators.
constexpr Range kHiding[]{
    {0x0080, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

/// Spaces, fillers that draw nothing, and marks that only pick a glyph's form.
constexpr Range kInvisible[]{
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180D}, {0x180F, 0x180F}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

template <size_t kCount>
bool IsIn(const Range (&ranges)[kCount], char32_t letter) {
    return std::ranges::any_of(
        ranges, [letter](const Range& range) { return letter >= range.first && letter <= range.second; });
}

}  // namespace

bool ShowsAsWritten(std::string_view name) {
    if (!utf8::is_valid(name.begin(), name.end())) return false;
    std::vector<char32_t> letters;
    utf8::utf8to32(name.begin(), name.end(), std::back_inserter(letters));
    if (std::ranges::any_of(letters, [](char32_t letter) { return IsIn(kHiding, letter); })) return false;
    return !letters.empty() && !IsIn(kInvisible, letters.front()) && !IsIn(kInvisible, letters.back());
}

}  // namespace crownlane::server
