#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct StageStateTable;

/// A bare stage cell, whose label "Floor" shows the floor's number. No window uses it yet.
class StageSlot : public Component {
public:
    /// Null hides the cell.
    void SetData(const StageStateTable* stage);
};

/// One kind of enemy on such a cell, and how many of it come.
struct StageSlotEnemyIcon {
    Sprite* m_Icon = nullptr;
    Label* m_CntLabel = nullptr;
};

}  // namespace crownlane
