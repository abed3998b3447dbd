#pragma once

#include <vector>

#include "battle/hud/EnemyDieDropItem.h"

namespace crownlane {

/// Pools the icons that a boss throws out as it dies.
class EnemyDieDropItemManager final : public Component {
public:
    /// `value` is a material's index, or an amount of gold. The position is in the battlefield's world space.
    void CreateEnemyDieDropItem(DropItemType type, int value, Vec2 position);
    void Clear();

private:
    EnemyDieDropItem& GetEmptyEnemyDieDropItem();

    std::vector<EnemyDieDropItem*> m_EnemyDieDropItemList;
};

}  // namespace crownlane
