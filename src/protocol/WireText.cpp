#include "protocol/WireText.h"

#include <array>
#include <charconv>

namespace crownlane {
namespace {

template <class Number>
std::string Shortest(Number number) {
    // Room for the longest double in fixed notation.
    std::array<char, 400> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string DecimalText(float number) { return Shortest(number); }
std::string DecimalText(double number) { return Shortest(number); }

}  // namespace crownlane
