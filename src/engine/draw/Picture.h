#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace crownlane {

/// A drawing as SVG text. Pictures are loaded once and never change or move, so a canvas may cache by address.
struct Picture {
    std::string m_Name;
    std::string m_Svg;
    /// The natural size in layout units.
    Vec2 m_Size{0};
    /// The borders that keep their size when the picture is stretched; all zero for a plain picture.
    Insets m_Slice;

    /// The sprite of that name in the content, or null. It lives as long as the process.
    static const Picture* Find(std::string_view name);
    /// Reads `width`, `height` and `data-slice` from the root element; nothing when the size is missing.
    static std::optional<Picture> Parse(std::string name, std::string svg);

    bool IsSliced() const { return m_Slice != Insets{}; }
};

}  // namespace crownlane
