#pragma once

#include <array>

#include "frame/Window.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Label;
class StageListSlot;
class StageListSlot_Boss;

/// The ten stages of one area, and the way into every normal or elite stage.
class StageListWindow : public Window {
public:
    StageListWindow() : Window("StageListWindow") {}

    void InitGUI() override;
    /// Shows the last area again; nothing when there has been none.
    void OpenWindow() override { OpenWindow(nullptr); }
    void OpenWindow(const WorldMapTable* area);
    void CloseWindow() override;
    /// Refills the slots of the area last shown, if any.
    void UpdateList();
    void ClickLeftBtn() { StepArea(-1); }
    void ClickRightBtn() { StepArea(1); }

    /// Makes the last checks and opens the battle. It takes no tickets: the battle's start request does.
    void ClickEnterStage(const StageStateTable& stage);

    /// Kept after closing.
    const WorldMapTable* m_pCurWMT = nullptr;

private:
    void StepArea(int step);
    void UpdateEliteBoss(const StageStateTable& stage);

    std::array<StageListSlot*, kStagesPerArea> m_SlotList{};
    StageListSlot_Boss* m_BossSlot = nullptr;
    Node* m_ElitDungeonRoot = nullptr;
    Label* m_AreaNameLabel = nullptr;
    Label* m_DifficultyLabel = nullptr;
};

}  // namespace crownlane
