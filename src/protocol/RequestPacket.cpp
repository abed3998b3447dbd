#include "protocol/RequestPacket.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "base/Log.h"

namespace crownlane {
namespace {

using Json = nlohmann::json;

/// Far more than any command has; it bounds the work that a hostile request can cause.
constexpr size_t kMostKeys = 64;

std::string Quoted(const std::string& text) {
    constexpr bool kAsciiOnly = true;
    std::string json = Json(text).dump(-1, ' ', kAsciiOnly, Json::error_handler_t::replace);
    // The servers expect the digits of an escape in upper case.
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] != '\\' || json[++i] != 'u') continue;
        for (int digit = 0; digit < 4; ++digit) {
            ++i;
            json[i] = static_cast<char>(std::toupper(json[i]));
        }
    }
    return json;
}

}  // namespace

RequestPacket& RequestPacket::AddEntry(std::string_view key, std::optional<std::string> value) {
    if (std::ranges::any_of(m_Entries, [key](const auto& entry) { return entry.first == key; })) {
        LogError("A request has the key {0} twice", key);
    } else {
        m_Entries.emplace_back(key, std::move(value));
    }
    return *this;
}

const std::string* RequestPacket::Find(std::string_view key) const {
    for (const auto& [name, value] : m_Entries) {
        if (name == key && value) return &*value;
    }
    return nullptr;
}

std::string RequestPacket::ToJson() const {
    std::string json = "{";
    for (const auto& [key, value] : m_Entries) {
        if (json.size() > 1) json += ',';
        json += Quoted(key) + ':' + (value ? Quoted(*value) : "null");
    }
    return json + '}';
}

std::optional<RequestPacket> RequestPacket::FromJson(std::string_view json) {
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object() || object.size() > kMostKeys) return std::nullopt;
    RequestPacket packet;
    for (const auto& [key, value] : object.items()) {
        if (value.is_null()) {
            packet.AddUnset(key);
        } else if (value.is_string()) {
            packet.Add(key, value.get_ref<const std::string&>());
        } else {
            return std::nullopt;
        }
    }
    return packet;
}

}  // namespace crownlane
