/*
 * Shows a long list through a few reused cells. Once scrolling or a new count changes the rows in
 * view, LateUpdate() releases the cells whose rows have left, hands them to the rows that came in,
 * and clones more only when none is free. The layout then places a cell by the row index noted for
 * it, so the indices must be set before the cells are next arranged. The first child is the
 * template and has to exist before any of this runs.
 */
#include "engine/widgets/RecyclingList.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "engine/scene/Node.h"

namespace crownlane {
namespace {

constexpr int kUnused = -1;

}  // namespace

void RecyclingList::OnChildrenBuilt() { GetNode().Children().front()->SetActive(false); }

// The copied cells still point at the source's nodes and are turned to their clones. Both
// callbacks are dropped, so a copy needs its own.
void RecyclingList::Remap(const CloneMap& map) {
    m_Create = nullptr;
    m_Fill = nullptr;
    for (Cell& cell : m_Cells) cell.m_Node = map(cell.m_Node);
}

void RecyclingList::SetCount(int count) {
    m_Count = std::max(count, 0);
    m_IsStale = true;
}

void RecyclingList::ScrollTo(int index) {
    const int line = index / m_Lanes;
    Vec2 offset(0);
    offset[MainAxis()] = static_cast<float>(line) * Pitch();
    SetOffset(offset);
    m_IsStale = true;
}

int RecyclingList::IndexOf(const Node& node) const {
    const auto cell = std::ranges::find_if(m_Cells, [&node](const Cell& each) { return node.IsWithin(*each.m_Node); });
    return cell == m_Cells.end() ? kUnused : cell->m_Index;
}

float RecyclingList::ContentLength() const {
    // Rounds up, so 7 rows in 3 lanes make 3 lines. The last line has no gap after it, and the
    // outer maximum keeps an empty list from coming out at minus one gap.
    const int lines = (m_Count + m_Lanes - 1) / m_Lanes;
    return std::max(0.0f, static_cast<float>(lines) * Pitch() - GetBox().m_Gap[MainAxis()]);
}

Need RecyclingList::MeasureContent(Axis axis) {
    if (axis == MainAxis()) return {ContentLength(), 0};
    float lane = 0;
    for (const Widget* item : Items()) lane = std::max(lane, item->GetNeed(axis).m_Natural);
    const float gap = GetBox().m_Gap[axis];
    return {static_cast<float>(m_Lanes) * (lane + gap) - gap, 0};
}

void RecyclingList::ArrangeContent(Axis axis, Span room) {
    const bool isMain = axis == MainAxis();
    const float gap = GetBox().m_Gap[axis];
    const float start = Scrolled(axis, room, isMain ? ContentLength() : 0).m_Start;
    // Across the lanes the room is shared out with one gap added, as the last lane has none after
    // it: 320 units with gaps of 10 and 3 lanes give a pitch of 110 and cells of 100.
    const float pitch = isMain ? Pitch() : (room.m_Length + gap) / static_cast<float>(m_Lanes);
    for (Widget* item : Items()) {
        const int index = IndexOf(item->GetNode());
        const int place = isMain ? index / m_Lanes : index % m_Lanes;
        item->Place(axis, {start + static_cast<float>(place) * pitch, pitch - gap}, 0.5f);
    }
}

// Returns a half-open range of rows. The extra pitch at the end takes in a line that is only
// partly visible: with one lane, no padding, a pitch of 50, an offset of 120 and a view of 200, it
// is rows 2 to 6. The outer minimum trims a last line that is not full.
std::pair<int, int> RecyclingList::RowsInView() const {
    const Axis axis = MainAxis();
    const float start = Offset()[axis] - Before(GetBox().m_Padding, axis);
    const auto firstRowAt = [this](float place) {
        return std::min(m_Count, std::clamp(ToInt(place / Pitch()), 0, m_Count) * m_Lanes);
    };
    return {firstRowAt(start), firstRowAt(start + Size()[axis] + Pitch())};
}

// The reference holds only until the next call, since adding a cell can move the whole vector.
RecyclingList::Cell& RecyclingList::FreeCell() {
    const auto unused = std::ranges::find(m_Cells, kUnused, &Cell::m_Index);
    if (unused != m_Cells.end()) return *unused;
    Node& node = GetNode().Children().front()->Clone(GetNode());
    if (m_Create) m_Create(node);
    return m_Cells.emplace_back(&node, kUnused);
}

void RecyclingList::LateUpdate() {
    if (!m_IsStale && RowsInView() == m_FilledRows) return;
    // Cleared before the callbacks run, so that a SetCount() from within one still causes another
    // pass.
    const bool refillsAll = std::exchange(m_IsStale, false);
    // Brings the offset within the new range first; the rows in view are worked out from it.
    LayOut();
    const auto [first, end] = m_FilledRows = RowsInView();
    // All cells out of view are released before any is handed out, or the loop below would clone
    // more than it needs.
    for (Cell& cell : m_Cells) {
        if (cell.m_Index < first || cell.m_Index >= end) cell.m_Index = kUnused;
    }
    for (int index = first; index < end; ++index) {
        const auto kept = std::ranges::find(m_Cells, index, &Cell::m_Index);
        const bool isKept = kept != m_Cells.end();
        Cell& cell = isKept ? *kept : FreeCell();
        cell.m_Index = index;
        // Sibling 0 is the hidden template, so the first row in view becomes sibling 1.
        cell.m_Node->SetSiblingIndex(static_cast<size_t>(1 + index - first));
        cell.m_Node->SetActive(true);
        if (m_Fill && (refillsAll || !isKept)) m_Fill(*cell.m_Node, index);
    }
    // Hiding waits until the end, so that a cell passed to another row is not switched off and on
    // again.
    for (const Cell& cell : m_Cells) {
        if (cell.m_Index == kUnused) cell.m_Node->SetActive(false);
    }
}

}  // namespace crownlane
