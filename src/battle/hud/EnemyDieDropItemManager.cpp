/*
 * Lends out loot icons from a list that grows when none is free; nothing here removes one. An icon
 * is free once its m_Enable is false, after its flight or after Clear.
 */
#include "battle/hud/EnemyDieDropItemManager.h"

#include <algorithm>

#include "battle/hud/StageWindowManager.h"
#include "engine/draw/Camera.h"
#include "frame/Main.h"

namespace crownlane {
namespace {

/// The display's row of loot, as a place on the battlefield.
Vec2 BagPosition() {
    // The two places belong to different cameras, so the point goes through screen coordinates.
    const Vec2 bag = Main::m_StageWindowManager->m_DropItemShowRoot->WorldPosition();
    return Main::m_BattleCamera->ScreenToWorld(Main::m_MainCamera->WorldToScreen(bag));
}

}  // namespace

EnemyDieDropItem& EnemyDieDropItemManager::GetEmptyEnemyDieDropItem() {
    const auto free = std::ranges::find(m_EnemyDieDropItemList, false, &EnemyDieDropItem::m_Enable);
    if (free != m_EnemyDieDropItemList.end()) return **free;
    // The function itself is handed over, so the bag is located only when a flight starts.
    return *m_EnemyDieDropItemList.emplace_back(&GetNode().AddChild("Drop", false).Add<EnemyDieDropItem>(BagPosition));
}

void EnemyDieDropItemManager::CreateEnemyDieDropItem(DropItemType type, int value, Vec2 position) {
    GetEmptyEnemyDieDropItem().SetDropItem(type, value, position);
}

void EnemyDieDropItemManager::Clear() {
    for (EnemyDieDropItem* item : m_EnemyDieDropItemList) item->Disable();
}

}  // namespace crownlane
