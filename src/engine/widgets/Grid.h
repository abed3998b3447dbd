#pragma once

#include "engine/widgets/Widget.h"

namespace crownlane {

/// Places its active children in cells of one size.
class Grid : public Widget {
public:
    /// Fills row by row. With 0, as many columns as fit.
    void SetColumns(int columns) { m_Columns = columns; }
    /// Fills column by column instead, for a list that scrolls sideways.
    void SetRows(int rows) { m_Rows = rows; }
    /// Where it is 0, the largest child decides.
    void SetCellSize(Vec2 size) { m_CellSize = size; }
    void SetSortsByName(bool byName) { m_SortsByName = byName; }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Grid>(*this); }
    Need MeasureContent(Axis axis) override;
    void ArrangeContent(Axis axis, Span room) override;

private:
    float CellLength(Axis axis);
    int CellsAlong(Axis axis);

    int m_Columns = 0;
    int m_Rows = 0;
    int m_ColumnsThatFit = 1;
    Vec2 m_CellSize{0};
    bool m_SortsByName = false;
};

}  // namespace crownlane
