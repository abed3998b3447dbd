#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

// Components and records that only mark a node or hold a setting.

struct LoadingScene final : Component {};

struct TowerDragger final : Component {
    float m_YMoveValue = 0;
    float m_fFloorHeight = 10;
};

/// The names of four effect templates.
struct EffectLink final : Component {
    std::string m_StageResultStarExplotionEffect;
    std::string m_InGameEnemyDieEffect;
    std::string m_PlayerRespawnEffect;
    std::string m_ExplotionEnemyBaseEffect;
};

struct DebugMessageManager final : Component {
    void DebugMessage(int, std::string_view) {}
};

struct Point2D {
    int _mX = 0;
    int _mY = 0;
};

struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

}  // namespace crownlane
