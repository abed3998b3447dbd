#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

enum class DropItemType { GOLD, ITEM, FARM };

/// Pools the icons that a boss throws out as it dies.
class EnemyDieDropItemManager : public Component {
public:
    /// `value` is a material's index, or an amount of gold. The position is in the battlefield's world space.
    void CreateEnemyDieDropItem(DropItemType type, int value, Vec2 position);
    void Clear();
};

}  // namespace crownlane
