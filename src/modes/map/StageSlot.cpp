/*
 * Shows a stage's floor number in its cell, or hides the cell when it is given no stage.
 */
#include "modes/map/StageSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

void StageSlot::SetData(const StageStateTable* stage) {
    SetActive(stage != nullptr);
    if (stage) FindPart<Label>(GetNode(), "Floor").SetText(Format("{0}", stage->m_Floor));
}

}  // namespace crownlane
