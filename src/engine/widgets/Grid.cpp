/*
 * Lays children out in equal cells, one axis at a time. CellsAlong separates the lanes, whose
 * number is set or fitted, from the other axis, whose count follows from the number of items. The
 * horizontal pass must come first, because it settles m_ColumnsThatFit, on which the number of
 * rows depends.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/scene/Node.h"

namespace crownlane {

float Grid::CellLength(Axis axis) {
    if (m_CellSize[axis] > 0) return m_CellSize[axis];
    float longest = 0;
    for (const Widget* item : Items()) longest = std::max(longest, item->GetNeed(axis).m_Natural);
    return longest;
}

int Grid::CellsAlong(Axis axis) {
    const int count = static_cast<int>(Items().size());
    const Axis across = m_Rows > 0 ? kVertical : kHorizontal;
    const int lanes = m_Rows > 0 ? m_Rows : m_Columns > 0 ? m_Columns : m_ColumnsThatFit;
    // Rounds up, so that a part-filled lane counts: 7 items in 3 lanes need (7 + 2) / 3 = 3 cells.
    if (axis != across) return (count + lanes - 1) / lanes;
    // A grid with a size of its own keeps its empty lanes, so that its cells stay put as it fills.
    return GetBox().m_Extent[axis].m_Kind == Extent::Kind::Fit ? std::min(lanes, count) : lanes;
}

Need Grid::MeasureContent(Axis axis) {
    if (Items().empty()) return {};
    if (axis == kHorizontal) {
        // Measures as if all items stood in one row; ArrangeContent then replaces this with what
        // the real width holds.
        m_ColumnsThatFit = static_cast<int>(Items().size());
        const auto name = [](const Widget* item) -> const std::string& { return item->GetNode().Name(); };
        if (m_SortsByName) std::ranges::stable_sort(Items(), {}, name);
    }
    const float cell = CellLength(axis);
    const float gap = GetBox().m_Gap[axis];
    const float length = static_cast<float>(CellsAlong(axis)) * (cell + gap) - gap;
    const bool reflows = axis == kHorizontal && m_Columns == 0 && m_Rows == 0;
    const bool stretches = m_CellSize[axis] == 0 && Items().front()->GetBox().m_Extent[axis].IsFill();
    // A grid that can reflow or stretch its cells can be squeezed to a single cell; otherwise its
    // full length is its least.
    return {length, reflows || stretches ? cell : length};
}

void Grid::ArrangeContent(Axis axis, Span room) {
    if (Items().empty()) return;
    const float gap = GetBox().m_Gap[axis];
    float pitch = CellLength(axis) + gap;
    // The last cell needs no gap after it, so one is added to the room: 170 with cells of 50 and
    // gaps of 10 gives 180 / 60 = 3 columns. At least 1 keeps CellsAlong from dividing by zero.
    if (axis == kHorizontal)
        m_ColumnsThatFit = std::max(1, ToInt((room.m_Length + gap + 0.01f) / std::max(pitch, 1.0f)));

    const auto cells = static_cast<float>(CellsAlong(axis));
    // The first item decides for all. Stretched cells use up the room, which leaves the alignment
    // below nothing to share out.
    if (m_CellSize[axis] == 0 && Items().front()->GetBox().m_Extent[axis].IsFill())
        pitch = (room.m_Length + gap) / cells;
    const float start = room.m_Start + (room.m_Length + gap - cells * pitch) * GetBox().m_Align[axis];
    const Axis across = m_Rows > 0 ? kVertical : kHorizontal;
    const int lanes = CellsAlong(across);
    int index = 0;
    for (Widget* item : Items()) {
        // With 3 columns, item 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1.
        const int cell = axis == across ? index % lanes : index / lanes;
        item->Place(axis, {start + static_cast<float>(cell) * pitch, pitch - gap}, 0.5f);
        ++index;
    }
}

}  // namespace crownlane
