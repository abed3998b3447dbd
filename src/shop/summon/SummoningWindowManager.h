#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Label;
class Sprite;
class Window;

/// The part of the summon portal that shows the timed summon.
class SummoningWindowManager : public Component {
public:
    /// Finds its widgets in the portal's layout.
    void InitGUI(Window& portal);
    void OpenWindow();
    void CloseWindow() { m_isVisible = false; }
    /// Shows the widgets that the timed summon's state calls for.
    void ShowState();
    void UpdateLeftTimeLabel();
    /// The price of skipping the wait, which is in gold.
    void UpdateNeedJewelCntLabel();
    void ClickSkipSummon();

private:
    void LateUpdate() override;

    Sprite* m_SummonStoneSprite = nullptr;
    Label* m_LeftTimelabel = nullptr;
    Label* m_NeedGoldCntLabel = nullptr;
    Button* m_SkipSummonBtn = nullptr;
    /// With the stone's duration above it.
    Node* m_StartSummonBtn = nullptr;
    Node* m_Arrival = nullptr;
    bool m_isVisible = false;
};

}  // namespace crownlane
