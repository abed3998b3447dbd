/*
 * Rebuilds the whole panel in each Update by running m_OnGui, whose control calls test the pointer
 * at once and leave marks behind for Draw to paint later in the same order. Rectangles come in
 * relative to the innermost open group and are turned into panel positions before they are tested
 * or stored. Controls have no names: a slider is known from frame to frame only by its place in
 * the count, so m_OnGui must issue the controls before it in equal number while it is dragged.
 */
#include "templates/stand-ins/ImmediatePanel.h"

#include <algorithm>

#include "engine/ports/Canvas.h"
#include "engine/ports/TextShaper.h"
#include "engine/scene/Scene.h"

namespace crownlane {
namespace {

constexpr float kTextSize = 12;
constexpr Color kGroupColor{20, 24, 38, 220};
constexpr Color kButtonColor{70, 78, 102};
constexpr Color kChosenColor{52, 116, 196};
constexpr Color kTrackColor{40, 44, 60};
constexpr Color kThumbColor{200, 204, 214};
constexpr Color kTextColor{240, 240, 240};

float PixelsPerUnit(const Scene& scene) {
    // The smaller ratio counts, so the design area fits on the screen both ways. A screen twice
    // the design size gives 2 * 1.6 = 3.2 pixels to a unit.
    const Vec2 screen = scene.ScreenSize();
    return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight) * ImmediatePanel::kUnit;
}

}  // namespace

Vec2 ImmediatePanel::ScreenSize() const { return GetScene().ScreenSize() / PixelsPerUnit(GetScene()); }

bool ImmediatePanel::IsPointerOver() const {
    const Vec2 pointer = PointerInPanel();
    // Update empties this list and the controls refill it, so a call from within m_OnGui sees just
    // what has been placed so far.
    return std::ranges::any_of(m_Covered, [pointer](const GuiRect& rect) { return rect.Contains(pointer); });
}

void ImmediatePanel::Update() {
    m_Marks.clear();
    m_Covered.clear();
    // A group left open in the last frame must not shift this one.
    m_Groups.clear();
    m_Control = 0;
    // Letting go has to end the drag before the controls run, or the slider would follow the
    // pointer for one more frame.
    if (!GetScene().GetInput().m_Held) m_Dragged = -1;
    if (m_OnGui) m_OnGui(*this);
}

void ImmediatePanel::BeginGroup(GuiRect rect, std::string_view title) {
    const GuiRect placed = Placed(rect);
    m_Covered.push_back(placed);
    Fill(placed, kGroupColor);
    Text({placed.x, placed.y + 4, placed.w, kTextSize * 1.25f}, title, true);
    // The stored corner already includes the outer group's, so nesting adds up: a group at (5, 5)
    // inside one at (10, 20) puts its controls at (15, 25) and onward.
    m_Groups.emplace_back(placed.x, placed.y);
}

void ImmediatePanel::EndGroup() {
    if (!m_Groups.empty()) m_Groups.pop_back();
}

void ImmediatePanel::Label(GuiRect rect, std::string_view text) { Text(Placed(rect), text, false); }

bool ImmediatePanel::Button(GuiRect rect, std::string_view text) {
    ++m_Control;
    const GuiRect placed = Placed(rect);
    m_Covered.push_back(placed);
    Fill(placed, kButtonColor);
    Text(placed, text, true);
    return Pressed(placed);
}

int ImmediatePanel::SelectionGrid(GuiRect rect, int selected, std::span<const std::string_view> texts, int columns) {
    ++m_Control;
    const GuiRect placed = Placed(rect);
    m_Covered.push_back(placed);
    const int count = static_cast<int>(texts.size());
    // Rounds up: 5 texts in 3 columns need (5 + 2) / 3 = 2 rows. With no texts it is still 1, so
    // the height below is not divided by zero.
    const int rows = std::max(1, (count + columns - 1) / std::max(columns, 1));
    const float width = placed.w / static_cast<float>(std::max(columns, 1));
    const float height = placed.h / static_cast<float>(rows);
    for (int index = 0; index < count; ++index) {
        // One unit is taken off each side, which leaves a gap of 2 between neighbouring cells. A
        // press in the gap changes nothing.
        const GuiRect cell{placed.x + width * static_cast<float>(index % columns) + 1,
                           placed.y + height * static_cast<float>(index / columns) + 1, width - 2, height - 2};
        if (Pressed(cell)) selected = index;
        Fill(cell, index == selected ? kChosenColor : kButtonColor);
        Text(cell, texts[index], true);
    }
    return selected;
}

float ImmediatePanel::HorizontalSlider(GuiRect rect, float value, float low, float high) {
    const int control = ++m_Control;
    const GuiRect placed = Placed(rect);
    m_Covered.push_back(placed);
    // The press must land on the slider, but from then on the pointer may leave it and still move
    // the value.
    if (Pressed(placed)) m_Dragged = control;
    if (m_Dragged == control && high > low) {
        // Between 0 and 10, a pointer a quarter of the way along gives 2.5; beyond either end the
        // value stops at that end.
        const float fraction = std::clamp((PointerInPanel().x - placed.x) / placed.w, 0.0f, 1.0f);
        value = low + (high - low) * fraction;
    }
    // Only the thumb is clamped: a value outside the range is returned as it came unless the
    // slider is being dragged. An empty range puts the thumb at the left.
    const float shown = high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 0;
    Fill({placed.x, placed.y + placed.h * 0.4f, placed.w, placed.h * 0.2f}, kTrackColor);
    // The thumb is 10 wide and travels over the width less 10, so it stays within the track at
    // both ends.
    Fill({placed.x + (placed.w - 10) * shown, placed.y, 10, placed.h}, kThumbColor);
    return value;
}

bool ImmediatePanel::Toggle(GuiRect rect, bool on, std::string_view text) {
    ++m_Control;
    const GuiRect placed = Placed(rect);
    m_Covered.push_back(placed);
    // The whole rectangle reacts, text included, not just the box.
    if (Pressed(placed)) on = !on;
    const float side = std::min(placed.h, 14.0f);
    // The box is centred in the height: in a row 20 high, a box of 14 starts 3 down.
    const GuiRect box{placed.x, placed.y + (placed.h - side) / 2, side, side};
    Fill(box, kButtonColor);
    if (on) Fill({box.x + 3, box.y + 3, side - 6, side - 6}, kChosenColor);
    Text({placed.x + side + 4, placed.y, placed.w - side - 4, placed.h}, text, false);
    return on;
}

GuiRect ImmediatePanel::Placed(GuiRect rect) const {
    if (!m_Groups.empty()) {
        rect.x += m_Groups.back().x;
        rect.y += m_Groups.back().y;
    }
    return rect;
}

Vec2 ImmediatePanel::PointerInPanel() const { return GetScene().GetInput().m_Pointer / PixelsPerUnit(GetScene()); }

bool ImmediatePanel::Pressed(const GuiRect& placed) const {
    return GetScene().GetInput().m_Pressed && placed.Contains(PointerInPanel());
}

void ImmediatePanel::Fill(const GuiRect& placed, Color color) { m_Marks.push_back({placed, color, {}, false}); }

void ImmediatePanel::Text(const GuiRect& placed, std::string_view text, bool centred) {
    m_Marks.push_back({placed, kTextColor, std::string(text), centred});
}

void ImmediatePanel::Draw(const DrawContext& context) {
    const float scale = PixelsPerUnit(GetScene());
    // Panel units to pixels, through a space whose y points up as the canvas wants.
    const Affine toScreen{{scale, 0}, {0, -scale}, {0, 0}};
    for (const Mark& mark : m_Marks) {
        const GuiRect& r = mark.m_Rect;
        if (mark.m_Text.empty()) {
            // The sign of y is turned here and turned back by toScreen: a rectangle at y 10 and 20
            // high runs from -30 to -10, then covers 10 to 30 times the scale.
            context.m_Canvas.FillRect({{r.x, -(r.y + r.h)}, {r.x + r.w, -r.y}}, toScreen, mark.m_Color);
            continue;
        }
        TextBlock block{.m_Runs = {{mark.m_Text}}, .m_Size = kTextSize, .m_Bold = false, .m_Color = mark.m_Color};
        block.m_Align = TextAlign::Left;
        const Vec2 size = GetPorts().m_TextShaper.Measure(block).m_Size;
        // Text 40 wide in a rectangle of 100 starts 30 in when centred, otherwise 2 in.
        const float left = mark.m_Centred ? r.x + (r.w - size.x) / 2 : r.x + 2;
        context.m_Canvas.DrawText(block, {left, -(r.y + (r.h - size.y) / 2)}, toScreen, context.Tinted(kWhite));
    }
}

Rect ImmediatePanel::Bounds() const { return Rect::Around({0, 0}, Vec2(1e6f)); }

}  // namespace crownlane
