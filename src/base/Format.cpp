/*
 * Fills placeholders such as "{0,8:N2}" in a text. `FormatList` finds the braces and `Fill` splits
 * what is between them into index, width and style. Numbers become decimal digits in `ToDecimal`,
 * the style becomes a `NumberStyle`, and `Write` rounds, pads and groups the digits. Text
 * arguments skip all of that and ignore the style.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Parse.h"

namespace crownlane {
namespace {

// Caps the digits and widths that a style can ask for, so a huge number in a format can't make a
// huge text.
constexpr int kMostDigits = 99;

/// A number as decimal digits, so that rounding sees what a reader sees (2.675 is a half) and not the binary value.
struct Decimal {
    bool m_Negative = false;
    std::string m_Whole;
    std::string m_Fraction;
};

// The prefix and suffix are views into the style's text, which must live until `Write` is done.
struct NumberStyle {
    int m_LeastWhole = 1;
    int m_LeastFraction = 0;
    int m_MostFraction = kMostDigits;
    bool m_Grouped = false;
    std::string_view m_Prefix;
    std::string_view m_Suffix;
};

template <class Number>
Decimal ToDecimal(Number number) {
    // Long enough for any double in fixed form: the largest has 309 whole digits, the smallest a
    // little over 320 decimals.
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::is_integral_v<Number>) {
        end = std::to_chars(buffer, std::end(buffer), number).ptr;
    } else {
        // Without a precision, `to_chars` gives the shortest digits that read back as the same
        // value, so 2.675 is "2.675" and rounds to 2.68.
        end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
    }
    const bool negative = buffer[0] == '-';
    char* point = std::find(buffer, end, '.');
    return {negative, std::string(buffer + negative, point), point == end ? "" : std::string(point + 1, end)};
}

// Halves round away from zero, as the sign plays no part. The carry runs from the last kept
// decimal into the whole digits: 9.995 at two places leaves "99", turns to "00", makes the 9 a 0
// and puts a 1 in front, giving 10.00.
void Round(Decimal& number, size_t places) {
    if (number.m_Fraction.size() <= places) return;
    bool carry = number.m_Fraction[places] >= '5';
    number.m_Fraction.resize(places);
    for (std::string* digits : {&number.m_Fraction, &number.m_Whole}) {
        for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry) number.m_Whole.insert(0, 1, '1');
}

/// A picture such as "#,##0.0#%": zeros are digits that always show, number signs digits that may.
NumberStyle ReadPicture(std::string_view picture) {
    // For "#,##0.0#%" the digits run from the first sign to the last "#", giving at least one
    // whole digit, one to two decimals, grouping and the suffix "%". So 1234.5 becomes "1,234.5%":
    // the percent sign is plain text and multiplies nothing. A picture without digit signs gives
    // the default style.
    const size_t first = picture.find_first_of("0#.");
    const size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos) return {};
    const std::string_view digits = picture.substr(first, last + 1 - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point the start is held to the end of the digits, which leaves no decimals, so "0"
    // rounds to a whole number.
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.m_LeastWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .m_LeastFraction = static_cast<int>(std::ranges::count(fraction, '0')),
            .m_MostFraction = static_cast<int>(fraction.size()),
            .m_Grouped = whole.find(',') != std::string_view::npos,
            .m_Prefix = picture.substr(0, first),
            .m_Suffix = picture.substr(last + 1)};
}

NumberStyle ReadStyle(std::string_view style) {
    if (style.empty()) return {};
    // The number after the letter, or the fallback when none can be read: "N" gives two decimals,
    // "N0" none, and "D3" writes 7 as "007".
    const auto count = [&](int fallback) {
        return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, kMostDigits);
    };
    switch (style[0]) {
        case 'N':
        case 'n': return {.m_LeastFraction = count(2), .m_MostFraction = count(2), .m_Grouped = true};
        case 'F':
        case 'f': return {.m_LeastFraction = count(2), .m_MostFraction = count(2)};
        case 'D':
        case 'd': return {.m_LeastWhole = std::max(count(1), 1), .m_MostFraction = 0};
        default: return ReadPicture(style);
    }
}

std::string Write(Decimal number, const NumberStyle& style) {
    // Rounding comes before the zeros are stripped, since it can leave new ones. What the style
    // demands is added back below.
    Round(number, style.m_MostFraction);
    std::string& whole = number.m_Whole;
    std::string& fraction = number.m_Fraction;
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Decided after rounding, so -0.001 with "F2" is written "0.00" without a sign.
    const bool negative = number.m_Negative && !(whole.empty() && fraction.empty());

    if (std::ssize(whole) < style.m_LeastWhole) whole.insert(0, style.m_LeastWhole - whole.size(), '0');
    if (std::ssize(fraction) < style.m_LeastFraction) fraction.resize(style.m_LeastFraction, '0');
    if (style.m_Grouped) {
        // Goes from the right, so an inserted comma doesn't move the places still to come: 1234567
        // gets one at 4, then at 1. `place` must be signed, as it ends below zero.
        for (auto place = std::ssize(whole) - 3; place > 0; place -= 3) whole.insert(place, 1, ',');
    }
    std::string text = negative ? "-" : "";
    text.append(style.m_Prefix).append(whole);
    if (!fraction.empty()) text.append(".").append(fraction);
    return text.append(style.m_Suffix);
}

std::string WriteArgument(const FormatArgument& argument, std::string_view style) {
    const auto write = [style]<class Value>(Value value) -> std::string {
        if constexpr (std::is_same_v<Value, std::string_view>) {
            return std::string(value);
        } else {
            // Caught before `ToDecimal`, which expects digits.
            if constexpr (std::is_floating_point_v<Value>) {
                if (std::isnan(value)) return "NaN";
                if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
            }
            return Write(ToDecimal(value), ReadStyle(style));
        }
    };
    return std::visit(write, argument.m_Value);
}

/// The text for what stands between the braces, or nothing when that is no placeholder.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    // "0,5:00" splits into the index 0, the width 5 and the style "00", which writes 7 as three
    // spaces and "07".
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::string_view style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
    const std::string_view position = head.substr(0, head.find(','));
    const std::optional<int> index = ParseInt(position);
    // Without a usable index the braces stay in the text as written, while an index beyond the
    // arguments gives an empty text.
    if (!index || *index < 0) return std::nullopt;
    if (*index >= std::ssize(arguments)) return "";

    std::string text = WriteArgument(arguments[*index], style);
    if (position.size() < head.size()) {
        const int width = std::clamp(ParseInt(head.substr(position.size() + 1)).value_or(0), -kMostDigits, kMostDigits);
        const auto missing = std::abs(width) - std::ssize(text);
        // A positive width pads on the left, a negative one on the right. It counts bytes, so
        // letters of several bytes get less padding.
        if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    }
    return text;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        const bool doubled = at + 1 < format.size() && format[at + 1] == letter;
        // A doubled brace stands for one brace, so "{{0}}" gives "{0}". This must be tested before
        // looking for a placeholder.
        if ((letter == '{' || letter == '}') && doubled) {
            ++at;
        } else if (const size_t end = letter == '{' ? format.find('}', at) : format.npos; end != format.npos) {
            if (const auto filled = Fill(format.substr(at + 1, end - at - 1), arguments)) {
                text += *filled;
                // The loop's own step then moves past the closing brace.
                at = end;
                continue;
            }
        }
        text += letter;
    }
    return text;
}

}  // namespace crownlane
