#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Drawable.h"

namespace crownlane {

struct Picture;

/// A picture by name, read only when it is first needed. The empty name is no picture.
class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string_view name) : m_Name(name) {}

    const std::string& Name() const { return m_Name; }
    bool IsEmpty() const { return m_Name.empty(); }
    /// Null when there is none of that name.
    const Picture* Get() const;
    /// Stretches it over `box`, and draws the `shown` fractions of that.
    void Draw(const DrawContext& context, const Rect& box, Color tint, const Rect& shown = {{0, 0}, {1, 1}}) const;

private:
    std::string m_Name;
    mutable const Picture* m_Picture = nullptr;
};

}  // namespace crownlane
