#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct StageStateTable;

/// A bare stage cell, whose label "Floor" shows the floor's number. No window uses it yet.
class StageSlot : public Component {
public:
    /// Null hides the cell.
    void SetData(const StageStateTable* stage);
};

}  // namespace crownlane
