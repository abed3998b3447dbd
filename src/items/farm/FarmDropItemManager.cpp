/*
 * Hands out crop drops from a pool, reusing one whose m_Enable is false and adding a new one when
 * all are busy. The pool does not shrink.
 */
#include "items/farm/FarmDropItemManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace crownlane {

EnemyDieDropItem& FarmDropItemManager::GetEmptyEnemyDieDropItem() {
    const auto free = std::ranges::find(m_EnemyDieDropItemList, false, &EnemyDieDropItem::m_Enable);
    if (free != m_EnemyDieDropItemList.end()) return **free;
    // The lambda copies this pointer and reads the bag's position at each call, so the bag node
    // must outlive the drops.
    Node* bag = m_BagRoot;
    return *m_EnemyDieDropItemList.emplace_back(
        &GetNode().AddChild("Crop", false).Add<EnemyDieDropItem>([bag] { return bag->WorldPosition(); }));
}

void FarmDropItemManager::CreateEnemyDieDropItem(DropItemType type, int value, Vec2 position) {
    GetEmptyEnemyDieDropItem().SetDropItem(type, value, position);
}

}  // namespace crownlane
