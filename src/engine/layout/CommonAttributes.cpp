/*
 * Copies the attributes that any tag may carry from a layout element onto its node and widget. The
 * getters of the element do the parsing and throw at a bad value; an absent attribute gives a
 * default here. Reading also marks an attribute as known, so what is skipped here and by the other
 * readers is later rejected as unknown.
 */
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Tags.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace crownlane {
namespace {

// An absent attribute counts as 1, so `Reject`, which needs the attribute to exist, is reached
// only for a written value.
float Positive(const LayoutElement& element, std::string_view name) {
    const float value = element.Float(name).value_or(1);
    if (value <= 0) element.Reject(name, "above 0");
    return value;
}

// Without the attribute the extent stays as the widget had it. "grow" is read only beside "fill",
// so with no filling side it stays unread.
void ReadExtent(Extent& extent, const LayoutElement& element, std::string_view name) {
    const auto text = element.String(name);
    if (!text) return;
    if (*text == "fill") {
        extent = Extent::Fill(Positive(element, "grow"));
    } else {
        extent = *text == "fit" ? Extent{} : Extent::Fixed(*element.Float(name));
    }
}

void ReadBox(Box& box, const LayoutElement& element) {
    ReadExtent(box.m_Extent[kHorizontal], element, "width");
    ReadExtent(box.m_Extent[kVertical], element, "height");
    box.m_Min = {element.Float("minWidth").value_or(0), element.Float("minHeight").value_or(0)};
    box.m_Max = {element.Float("maxWidth").value_or(kUnlimited), element.Float("maxHeight").value_or(kUnlimited)};
    box.m_Margin = element.Sides("margin").value_or(Insets{});
    box.m_Anchor = element.Alignment("anchor");
    // A position without an anchor anchors the box at its centre. `Find` leaves x and y unmarked;
    // `ReadNodeAttributes` reads them.
    if (!box.m_Anchor && (element.Find("x") || element.Find("y"))) box.m_Anchor = Vec2(0.5f);
    box.m_Offset = element.Pair("offset").value_or(Vec2(0));
    box.m_Zoom = Positive(element, "zoom");

    // Flow and align fall back to what the box already holds, so a tag's own choice survives;
    // padding and gap go back to zero.
    box.m_Flow = element.Choice<Flow>("flow", {"stack", "row", "column"}).value_or(box.m_Flow);
    box.m_Padding = element.Sides("padding").value_or(Insets{});
    box.m_Gap = element.Pair("gap").value_or(Vec2(0));
    box.m_Align = element.Alignment("align").value_or(box.m_Align);
}

}  // namespace

void ReadNodeAttributes(Node& node, const LayoutElement& element) {
    node.SetId(element.Int("id").value_or(Node::kNoId));
    node.SetPosition({element.Float("x").value_or(0), element.Float("y").value_or(0)});
    // A scale of "2 1" with a zoom of 1.5 gives 3 and 1.5.
    node.SetScale(element.Pair("scale").value_or(Vec2(1)) * Positive(element, "zoom"));
    node.SetRotation(element.Float("rotation").value_or(0));
    node.SetMirrored(element.Bool("mirrored").value_or(false));
    node.SetOpacity(element.Float("opacity").value_or(1));
    node.SetDepth(element.Float("depth").value_or(0));
    node.SetLayer(element.Choice<Layer>("layer", {"UI", "UI_Blur", "BattleGround"}));
}

void ReadWidgetAttributes(Widget& widget, const LayoutElement& element) {
    ReadBox(widget.GetBox(), element);
    widget.SetBackground(element.String("background").value_or(""));
    widget.SetColor(element.Colour("color").value_or(widget.GetColor()));
    widget.SetBlocksInput(element.Bool("blocks").value_or(false));
    widget.SetChecked(element.Bool("check").value_or(true));
}

}  // namespace crownlane
