#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/WireText.h"

namespace crownlane {

/// The keys that frame every request, and the form field that carries it.
namespace RequestKey {
inline constexpr std::string_view kCommand = "select";
inline constexpr std::string_view kUserID = "UserID";
inline constexpr std::string_view kLoginUserID = "UserIDLoginKey";
inline constexpr std::string_view kLoginKey = "LoginKey";
}  // namespace RequestKey
inline constexpr const char* kRequestField = "data";

/// The keys of one request, in the order in which they were added.
class RequestPacket {
public:
    /// Takes whatever `WireText` does. Adding a key twice is an error, and keeps the first value.
    template <class Value>
    RequestPacket& Add(std::string_view key, const Value& value) {
        return AddEntry(key, WireText(value));
    }
    /// A value that is not set travels as null.
    RequestPacket& AddUnset(std::string_view key) { return AddEntry(key, std::nullopt); }

    /// Null for a key that is missing or not set.
    const std::string* Find(std::string_view key) const;

    /// Pure ASCII without white space.
    std::string ToJson() const;
    /// Nothing unless the text is an object of strings and nulls.
    static std::optional<RequestPacket> FromJson(std::string_view json);

private:
    RequestPacket& AddEntry(std::string_view key, std::optional<std::string> value);

    std::vector<std::pair<std::string, std::optional<std::string>>> m_Entries;
};

}  // namespace crownlane
