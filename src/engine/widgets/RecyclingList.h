#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

namespace crownlane {

/// A scroll view of any number of like rows, with only as many cells as can be seen. The cells are clones of its first
/// child, which stays hidden.
class RecyclingList : public ScrollView {
public:
    /// Told once of each new cell, before it is first filled: the place to add its component and bind its buttons.
    void OnCreate(std::function<void(Node& cell)> create) { m_Create = std::move(create); }
    /// Told whenever a cell is to show another row.
    void OnFill(std::function<void(Node& cell, int index)> fill) { m_Fill = std::move(fill); }
    int Count() const { return m_Count; }
    /// Also has every cell filled anew, by the end of the frame.
    void SetCount(int count);
    void Refresh() { SetCount(m_Count); }
    /// Puts that row at the start of the view, as far as the list's end allows.
    void ScrollTo(int index);
    /// The row that the cell at or above `node` shows, or -1.
    int IndexOf(const Node& node) const;

    /// How many cells lie side by side across the direction of scrolling.
    void SetLanes(int lanes) { m_Lanes = lanes; }
    /// A cell's length in the direction of scrolling.
    void SetCellLength(float length) { m_CellLength = length; }

    void OnChildrenBuilt() override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<RecyclingList>(*this); }
    void Remap(const CloneMap& map) override;
    void LateUpdate() override;
    Need MeasureContent(Axis axis) override;
    void ArrangeContent(Axis axis, Span room) override;

private:
    struct Cell {
        Node* m_Node;
        int m_Index;
    };

    Axis MainAxis() const { return Scrolls(kVertical) ? kVertical : kHorizontal; }
    float Pitch() const { return m_CellLength + GetBox().m_Gap[MainAxis()]; }
    float ContentLength() const;
    std::pair<int, int> RowsInView() const;
    Cell& FreeCell();

    std::function<void(Node&)> m_Create;
    std::function<void(Node&, int)> m_Fill;
    std::vector<Cell> m_Cells;
    std::pair<int, int> m_FilledRows;
    int m_Count = 0;
    int m_Lanes = 1;
    float m_CellLength = 1;
    bool m_IsStale = true;
};

}  // namespace crownlane
