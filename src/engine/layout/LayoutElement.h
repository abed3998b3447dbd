#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace crownlane {

/// Reads "file:line: reason".
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One element of a layout file. Each getter answers nothing for an absent attribute and stops at a bad value. An
/// attribute that nobody asks for is an error.
class LayoutElement {
public:
    struct Attribute {
        std::string m_Name;
        std::string m_Value;
        /// The file and line where it was written.
        std::string m_Place;
        mutable bool m_IsRead = false;
    };

    std::optional<std::string> String(std::string_view name) const;
    std::optional<int> Int(std::string_view name) const;
    std::optional<float> Float(std::string_view name) const;
    std::optional<bool> Bool(std::string_view name) const;
    /// "#rrggbb" or "#rrggbbaa".
    std::optional<Color> Colour(std::string_view name) const;
    /// "x y", or one number for both.
    std::optional<Vec2> Pair(std::string_view name) const;
    /// "all", "horizontal vertical" or "left top right bottom".
    std::optional<Insets> Sides(std::string_view name) const;
    /// Words such as "top left", as fractions from the upper left corner.
    std::optional<Vec2> Alignment(std::string_view name) const;

    /// One of `words`, which are in the order of the enumeration.
    template <class Enum>
    std::optional<Enum> Choice(std::string_view name, std::initializer_list<std::string_view> words) const {
        const std::optional<int> index = WordIndex(name, words);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void Reject(std::string_view attribute, std::string_view expected) const;
    void RejectUnread() const;

    const Attribute* Find(std::string_view name) const;
    /// Adds it, or replaces the one of its name.
    void Set(const Attribute& attribute);
    /// Removes the attribute, and returns its value.
    std::optional<std::string> Take(std::string_view name);

    std::string m_Tag;
    std::string m_Place;
    std::vector<Attribute> m_Attributes;
    std::vector<LayoutElement> m_Children;

private:
    std::optional<int> WordIndex(std::string_view name, std::initializer_list<std::string_view> words) const;
    std::vector<float> Numbers(std::string_view name) const;
};

}  // namespace crownlane
