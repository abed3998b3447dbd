#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace crownlane {

/// One argument of `Format`. It only views a text, so it must not outlive the call.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : m_Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : m_Value(number) {}
    FormatArgument(double number) : m_Value(number) {}
    FormatArgument(std::string_view text) : m_Value(text) {}
    FormatArgument(const std::string& text) : m_Value(std::string_view(text)) {}
    FormatArgument(const char* text) : m_Value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> m_Value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills `{0}`, `{0:N0}`, `{0:F2}`, `{0:D3}`, `{0:00}`, `{0:0.##}`, `{0:#,##0}` and `{0,5}`; `{{` and `}}` are braces.
/// Halves round away from zero. A missing argument gives nothing, and a malformed placeholder stays as it is.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

}  // namespace crownlane
