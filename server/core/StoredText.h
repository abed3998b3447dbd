#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Parse.h"

namespace crownlane::server {

template <class T>
concept StoredRecord = requires {
    T::kFieldNames;
};
template <class T>
concept Keyed = requires {
    typename T::mapped_type;
};
template <class T>
concept List = std::ranges::range<T> && !std::is_same_v<T, std::string>;

/// The names of the record's fields, each without its "m_", worked out once.
template <class Record>
const std::vector<std::string_view>& FieldNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> trimmed;
        for (const std::string_view name : Split(Record::kFieldNames, ',')) trimmed.push_back(Trim(name).substr(2));
        return trimmed;
    }();
    return names;
}

/// Calls `visit(name, field)` for each field.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor visit) {
    auto name = FieldNames<std::remove_const_t<Record>>().begin();
    std::apply([&](auto&... fields) { (visit(*name++, fields), ...); }, record.Fields());
}

/// Writes a stored value as the JSON document that the store keeps, straight into text: a save writes an account of
/// some thousand fields many times a second, and building the library's tree of it first took ten times as long.
/// Objects keep their fields in the order they are declared in; the reader finds them by name.
class StoredText {
public:
    template <class T>
    static std::string Of(const T& value) {
        StoredText text;
        text.m_Text.reserve(8192);
        text.Write(value);
        return std::move(text.m_Text);
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (StoredRecord<T>) {
            m_Text += '{';
            const char* separator = "";
            ForEachField(value, [&](std::string_view name, const auto& field) {
                m_Text += std::exchange(separator, ",");
                WritePlain(name);
                m_Text += ':';
                Write(field);
            });
            m_Text += '}';
        } else if constexpr (Keyed<T>) {
            WriteEach('{', '}', value, [this](const auto& entry) {
                m_Text += '"';
                WriteNumber(entry.first);
                m_Text += "\":";
                Write(entry.second);
            });
        } else if constexpr (List<T>) {
            WriteEach('[', ']', value, [this](const auto& element) { Write(element); });
        } else {
            WriteLeaf(value);
        }
    }

    /// The elements between the brackets, a comma apart.
    template <class Range, class WriteOne>
    void WriteEach(char open, char close, const Range& range, WriteOne writeOne) {
        m_Text += open;
        bool first = true;
        for (const auto& element : range) {
            if (!std::exchange(first, false)) m_Text += ',';
            writeOne(element);
        }
        m_Text += close;
    }

    template <class T>
    void WriteLeaf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_Text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteNumber(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            WriteNumber(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            WriteString(value);
        } else {
            // Fractions, as the library writes them.
            m_Text += nlohmann::json(value).dump();
        }
    }

    template <std::integral T>
    void WriteNumber(T value) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_Text.append(digits, static_cast<size_t>(end - digits));
    }

    /// A name of a field, which needs no escaping.
    void WritePlain(std::string_view text) {
        m_Text += '"';
        m_Text += text;
        m_Text += '"';
    }

    /// Text that needs escaping, or is more than ASCII and must be checked to be UTF-8, goes by the library.
    void WriteString(const std::string& text) {
        const bool plain = std::ranges::all_of(text, [](char letter) {
            const auto code = static_cast<unsigned char>(letter);
            return code >= 0x20 && code < 0x80 && letter != '"' && letter != '\\';
        });
        plain ? WritePlain(text) : void(m_Text += nlohmann::json(text).dump());
    }

    std::string m_Text;
};

}  // namespace crownlane::server
