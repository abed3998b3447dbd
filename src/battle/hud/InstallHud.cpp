#include "battle/hud/InstallHud.h"

#include "base/Format.h"
#include "battle/field/BattleMPManager.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/EnemyDieDropItemManager.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

// TODO(hud): replace all of this file, and the layout "BlankHud", by the real display. Battles run, but show none.

StageResultWindow::StageResultWindow() : Window("BlankHud") {}
PauseWindow::PauseWindow() : Window("BlankHud") {}
AutoWindow::AutoWindow() : Window("BlankHud") {}

void StageResultWindow::RES_StageClear(const ReplyPacket&) {}
void StageResultWindow::LinkStateWindow(Heron*, int) {}
void StageResultWindow::ShowAutoCheckBox(bool) {}
void PauseWindow::OpenWindow() {}
void PauseWindow::CloseWindow() {}
void AutoWindow::SetUI(StageType) {}
void EnemyDieDropItemManager::CreateEnemyDieDropItem(DropItemType, int, Vec2) {}
void EnemyDieDropItemManager::Clear() {}

void InstallHud(Node& parent) {
    StageWindowManager& display = Install(parent, Main::m_StageWindowManager, "StageWindowManager");
    Install(parent, Main::m_StageResultWindow, "StageResultWindow").m_RewardBox = &display.GetNode().AddChild("Unseen", false);
    Install(parent, Main::m_PauseWindow, "PauseWindow");
    Install(parent, Main::m_AutoWindow, "AutoWindow");
    Install(parent, Main::m_EnemyDieDropItemManager, "EnemyDieDropItemManager");
}

}  // namespace crownlane
