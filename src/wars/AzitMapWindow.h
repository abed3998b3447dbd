#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The map of the clan hideouts.
class AzitMapWindow : public Component {
public:
    /// 0 between battles, 1 during one.
    int m_AzitBattleState = 0;
    int m_AzitBattleUniqueIndex = 0;
    // The start and the end of the next battle, on the server clock.
    int m_NextAzitBattleTime = 0;
    int m_NextAzitBattleEndTime = 0;
};

}  // namespace crownlane
