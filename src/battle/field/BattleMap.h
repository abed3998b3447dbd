#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace crownlane {

class Templates;

/// Drives a background: it keeps the camera on the allies' front line, and lets each layer pass at its own rate.
class BattleMap : public Component {
public:
    static constexpr int kLayerCount = 7;

    /// From near to far; any may be missing.
    std::array<Node*, kLayerCount> m_MapLayers{};
    /// 1 passes with the lane, and 0 would stand still on the screen.
    std::array<float, kLayerCount> m_LayerMoveMultiple{1, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.01f};
    /// Plants before the lane, which keep to the screen's lower edge and pass faster than it.
    Node* m_Foreground = nullptr;
    /// Adds a slight drift.
    bool TestMode = false;

private:
    void Update() override;

    float m_fCurMoveValue = 0;
};

/// The same driver, on backgrounds outside the battle.
class LobbyBG final : public BattleMap {};

/// The region whose scenery a stage's `m_UseMapIndex` shows.
int RegionOfMap(int mapIndex);

/// Makes "BattleMap" followed by any map index a template.
void AddBattleMapTemplates(Templates& templates);

}  // namespace crownlane
