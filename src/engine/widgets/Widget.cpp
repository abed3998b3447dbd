/*
 * Sizes and places a tree of boxes, one axis at a time. `LayOut` climbs to the top-most widget.
 * `Measure` then works up from the leaves and stores in `m_Need` what each widget wants and how
 * far it can shrink, and `Place` works down, turning a span of the parent into a size and a node
 * offset. Widths are finished before heights, so a height may depend on a width. The item lists
 * are filled in the width pass and reused for the heights.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/draw/Camera.h"

namespace crownlane {
namespace {

const Extent& ExtentOf(const Widget& widget, Axis axis) { return widget.GetBox().m_Extent[axis]; }

// The minimum wins when it exceeds the maximum.
float Limited(const Box& box, Axis axis, float length) {
    return std::max(box.m_Min[axis], std::min(length, box.m_Max[axis]));
}

/// The length that each unit of weight gets when the filling items share `room`, none getting less than its least.
float LengthPerWeight(std::span<Widget* const> items, Axis axis, float room) {
    float perWeight = kUnlimited;
    // Each round takes out the items whose least exceeds their share and divides the rest again.
    // With two weights of 1, leasts of 50 and 0 and a room of 80, the share falls from 40 to 30
    // while the first item is held at 50. The share only falls, so an item taken out stays out and
    // the loop ends.
    for (;;) {
        float shared = room;
        float weight = 0;
        for (const Widget* item : items) {
            const Extent& extent = ExtentOf(*item, axis);
            if (!extent.IsFill()) continue;
            const float least = item->GetNeed(axis).m_Least;
            if (least / extent.m_Value > perWeight) {
                shared -= least;
            } else {
                weight += extent.m_Value;
            }
        }
        if (weight == 0) return 0;
        if (shared / weight >= perWeight) return perWeight;
        perWeight = shared / weight;
    }
}

}  // namespace

Widget* Widget::Of(const Node& node) { return node.OwnWidget(); }

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::Draw(const DrawContext& context) { m_Background.Draw(context, Bounds(), GetColor()); }

void Widget::LayOut() {
    Widget* root = this;
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        if (Widget* widget = Of(*above)) root = widget;
    }
    const Vec2 area = View::Of(GetScene(), root->GetNode().GetLayer()).VisibleSize();
    for (const Axis axis : {kHorizontal, kVertical}) {
        root->Measure(axis);
        root->Place(axis, {-area[axis] / 2, area[axis]}, root->m_Box.m_Anchor.value_or(Vec2(0.5f))[axis]);
    }
}

void Widget::CollectItems(const Node& node) {
    if (!node.HasActiveChildren()) return;
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        if (Widget* widget = Of(*child)) {
            (widget->m_Box.m_Anchor ? m_Anchored : m_Items).push_back(widget);
        } else {
            // A node without a widget is looked through, so widgets below it flow as if they were
            // direct children.
            CollectItems(*child);
        }
    }
}

void Widget::Measure(Axis axis) {
    if (axis == kHorizontal) {
        m_Items.clear();
        m_Anchored.clear();
        CollectItems(GetNode());
    }
    for (Widget* item : m_Items) item->Measure(axis);
    for (Widget* item : m_Anchored) item->Measure(axis);

    const Need content = MeasureContent(axis);
    // Zoom scales the padding and the limits but not the margin: content of 100 with padding of
    // 10, a zoom of 2 and a margin of 5 needs 225. A fixed extent ignores the content, so natural
    // and least are equal and a line cannot squeeze it.
    const auto outer = [&](float inner) {
        const Extent& extent = m_Box.m_Extent[axis];
        const float length = extent.IsFixed() ? extent.m_Value : inner + Across(m_Box.m_Padding, axis);
        return Limited(m_Box, axis, length) * m_Box.m_Zoom + Across(m_Box.m_Margin, axis);
    };
    m_Need[axis] = {outer(content.m_Natural), outer(content.m_Least)};
}

bool Widget::FlowsAlong(Axis axis) const { return m_Box.m_Flow == (axis == kHorizontal ? Flow::Row : Flow::Column); }

Need Widget::MeasureContent(Axis axis) {
    Need need;
    if (!FlowsAlong(axis)) {
        for (const Widget* item : m_Items) {
            need.m_Natural = std::max(need.m_Natural, item->m_Need[axis].m_Natural);
            need.m_Least = std::max(need.m_Least, item->m_Need[axis].m_Least);
        }
        return need;
    }
    // Filling items keep their proportions, so the one that needs most for its weight decides for them all.
    float perWeight = 0;
    float weight = 0;
    for (const Widget* item : m_Items) {
        const Need& wanted = item->m_Need[axis];
        const Extent& extent = ExtentOf(*item, axis);
        const float gap = item == m_Items.front() ? 0 : m_Box.m_Gap[axis];
        need.m_Least += gap + wanted.m_Least;
        need.m_Natural += gap + (extent.IsFill() ? 0 : wanted.m_Natural);
        if (!extent.IsFill()) continue;
        // Weights of 1 and 2 that want 50 and 60 give 50 for each unit, so together they want 150.
        perWeight = std::max(perWeight, wanted.m_Natural / extent.m_Value);
        weight += extent.m_Value;
    }
    need.m_Natural += perWeight * weight;
    return need;
}

void Widget::Place(Axis axis, Span room, float align) {
    const Need& need = m_Need[axis];
    const float margins = Across(m_Box.m_Margin, axis);
    const float offered = m_Box.m_Extent[axis].IsFill() ? room.m_Length : std::min(room.m_Length, need.m_Natural);
    // Takes off the margin and zoom that `Measure` added, which leaves the size in the widget's
    // own units. The least is kept even when the room is shorter, and the widget then sticks out.
    const float length = Limited(m_Box, axis, (std::max(offered, need.m_Least) - margins) / m_Box.m_Zoom);
    const float zoomed = length * m_Box.m_Zoom;
    const float start = room.m_Start + (room.m_Length - zoomed - margins) * align + Before(m_Box.m_Margin, axis);

    m_Size[axis] = length;
    Vec2 place = GetNode().LayoutOffset();
    // Spans run downwards but the node's y runs upwards, hence the sign. The offset is added after
    // it, so a positive one moves up.
    place[axis] = (start + zoomed / 2) * (axis == kVertical ? -1.0f : 1.0f) + m_Box.m_Offset[axis];
    GetNode().SetLayoutOffset(place);

    ArrangeContent(axis, {Before(m_Box.m_Padding, axis) - length / 2, length - Across(m_Box.m_Padding, axis)});
    for (Widget* item : m_Anchored) {
        // An anchored widget may stick out of its parent, so only one that fills is held to the parent's length.
        const float anchor = (*item->m_Box.m_Anchor)[axis];
        const float own = ExtentOf(*item, axis).IsFill() ? length : item->m_Need[axis].m_Natural;
        // In a length of 200, an item of 40 with an anchor of 1 gets the span from 60 to 100,
        // flush with the far edge.
        item->Place(axis, {(length - own) * anchor - length / 2, own}, anchor);
    }
}

void Widget::ArrangeContent(Axis axis, Span room) {
    if (FlowsAlong(axis)) return ArrangeInLine(axis, room);
    for (Widget* item : m_Items) item->Place(axis, room, m_Box.m_Align[axis]);
}

void Widget::ArrangeInLine(Axis axis, Span room) {
    if (m_Items.empty()) return;
    const float free = room.m_Length - m_Box.m_Gap[axis] * static_cast<float>(m_Items.size() - 1);
    float sized = 0;
    float give = 0;
    float leastFill = 0;
    for (const Widget* item : m_Items) {
        const Need& need = item->m_Need[axis];
        if (ExtentOf(*item, axis).IsFill()) {
            leastFill += need.m_Least;
        } else {
            sized += need.m_Natural;
            give += need.m_Natural - need.m_Least;
        }
    }
    // Sized items shrink together, from natural at 0 to least at 1, before filling ones lose their
    // least. Naturals of 80 and 40, both with a least of 40, in a free length of 100 give 0.5, and
    // so lengths of 60 and 40.
    const float squeeze = give > 0 ? std::clamp((sized + leastFill - free) / give, 0.0f, 1.0f) : 0;
    const float perWeight = LengthPerWeight(m_Items, axis, free - (sized - give * squeeze));
    const auto lengthOf = [&](const Widget& item) {
        const Need& need = item.m_Need[axis];
        const Extent& extent = ExtentOf(item, axis);
        return extent.IsFill() ? std::max(need.m_Least, perWeight * extent.m_Value)
                               : need.m_Natural - (need.m_Natural - need.m_Least) * squeeze;
    };

    float spare = free;
    for (const Widget* item : m_Items) spare -= lengthOf(*item);
    // Negative spare means that even the leasts do not fit; the alignment then decides at which
    // end the line overflows.
    float next = room.m_Start + spare * m_Box.m_Align[axis];
    for (Widget* item : m_Items) {
        const float length = lengthOf(*item);
        item->Place(axis, {next, length}, m_Box.m_Align[axis]);
        next += length + m_Box.m_Gap[axis];
    }
}

}  // namespace crownlane
