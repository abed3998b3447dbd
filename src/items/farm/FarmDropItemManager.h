#pragma once

#include <vector>

#include "battle/hud/EnemyDieDropItem.h"

namespace crownlane {

/// Pools the crops that jump out of a harvested plot and fly to the purse.
class FarmDropItemManager final : public Component {
public:
    explicit FarmDropItemManager(Node& bagRoot) : m_BagRoot(&bagRoot) {}

    /// `value` is the seed's material index; the position is in the field's world space.
    void CreateEnemyDieDropItem(DropItemType type, int value, Vec2 position);
    EnemyDieDropItem& GetEmptyEnemyDieDropItem();

    Node* m_BagRoot;
    std::vector<EnemyDieDropItem*> m_EnemyDieDropItemList;
};

}  // namespace crownlane
