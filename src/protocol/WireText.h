#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace crownlane {

// The shortest decimal text that reads back as the same number, never with an exponent.
std::string DecimalText(float number);
std::string DecimalText(double number);

/// A value as it travels: texts as they are, numbers and enumerations in decimal, flags as 1 or 0, lists joined by ",".
template <class Value>
std::string WireText(const Value& value) {
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return DecimalText(value);
    } else if constexpr (std::ranges::range<Value>) {
        std::string text;
        for (const auto& element : value) text.append(WireText(element)).push_back(',');
        if (!text.empty()) text.pop_back();
        return text;
    } else {
        return std::to_string(static_cast<long long>(value));
    }
}

}  // namespace crownlane
