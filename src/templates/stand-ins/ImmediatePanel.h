#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Drawable.h"

namespace crownlane {

/// A rectangle of the immediate-mode panel: x to the right and y down from the upper left corner of the screen, in
/// panel units.
struct GuiRect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool Contains(Vec2 point) const { return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h; }
};

/// An immediate-mode panel: each frame its `m_OnGui` draws the controls anew, and each control tells at once what the
/// pointer did to it. It lies over the whole screen on the interface layer, and its units are larger than the
/// screen's so that its small fixed sizes stay legible.
class ImmediatePanel final : public Drawable {
public:
    static constexpr float kUnit = 1.6f;

    std::function<void(ImmediatePanel&)> m_OnGui;

    /// The screen in panel units.
    Vec2 ScreenSize() const;
    /// Whether the pointer is over a group or a control drawn in the last frame.
    bool IsPointerOver() const;

    void BeginGroup(GuiRect rect, std::string_view title);
    void EndGroup();
    void Label(GuiRect rect, std::string_view text);
    /// True in the frame in which it is tapped.
    bool Button(GuiRect rect, std::string_view text);
    /// The choice after this frame; the texts fill `columns` columns.
    int SelectionGrid(GuiRect rect, int selected, std::span<const std::string_view> texts, int columns);
    float HorizontalSlider(GuiRect rect, float value, float low, float high);
    bool Toggle(GuiRect rect, bool on, std::string_view text);

    void Draw(const DrawContext& context) override;
    Rect Bounds() const override;

protected:
    void Update() override;

private:
    struct Mark {
        GuiRect m_Rect;
        Color m_Color;
        std::string m_Text;
        bool m_Centred = false;
    };

    GuiRect Placed(GuiRect rect) const;
    Vec2 PointerInPanel() const;
    /// Whether the pointer was pressed in this frame within the rectangle.
    bool Pressed(const GuiRect& placed) const;
    void Fill(const GuiRect& placed, Color color);
    void Text(const GuiRect& placed, std::string_view text, bool centred);

    std::vector<Mark> m_Marks;
    std::vector<GuiRect> m_Covered;
    std::vector<Vec2> m_Groups;
    int m_Control = 0;
    /// The slider that a press has taken, until the pointer is let go.
    int m_Dragged = -1;
};

}  // namespace crownlane
