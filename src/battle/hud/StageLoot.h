#pragma once

namespace crownlane {

class GuiComponent;
class SummonStoneSlot;

/// Shows the summon stone and the frame of the coins that go with the current stage's level.
void ShowStageLoot(SummonStoneSlot& stone, const GuiComponent& window, int coinFrameId);

}  // namespace crownlane
