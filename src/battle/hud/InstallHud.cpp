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

StageWindowManager::StageWindowManager() : Window("BlankHud") { KeepOffBlurStack(); }
StageResultWindow::StageResultWindow() : Window("BlankHud") {}
PauseWindow::PauseWindow() : Window("BlankHud") {}
AutoWindow::AutoWindow() : Window("BlankHud") {}

void StageWindowManager::OpenWindow() {
    Main::m_BattleMPManager->Reset();
    Window::OpenWindow();
}

void StageWindowManager::SettingStageBG() {
    Node& root = FindNode(8531);
    root.DestroyChildren();
    GetScene().GetTemplates().Instantiate(Format("BattleMap{0}", Main::m_Stage->GetCurStageTable().m_UseMapIndex),
                                          root);
}

void StageWindowManager::CloseWindow() { Window::CloseWindow(); }
void StageWindowManager::SetNameUI() {}
void StageWindowManager::SetStageTypeNormalUI() {}
void StageWindowManager::SetStageTypeRaidUI() {}
void StageWindowManager::SetStageTypeRubyDungeonUI() {}
void StageWindowManager::SetStageTypePvPUI() {}
void StageWindowManager::SetStageTypeAzitUI() {}
void StageWindowManager::SetStageTypeLogBridgeUI() {}
void StageWindowManager::SetStageTypeTestTowerUI() {}
void StageWindowManager::ShowTimeAttack() {}
void StageWindowManager::ShowStageIntro() {}
void StageWindowManager::HideStageIntro() {}
void StageWindowManager::SpeedReset() {}
void StageWindowManager::ResetBossSkill() {}
void StageWindowManager::LinkAllySkillBtn(Heron*, int) {}
void StageWindowManager::LinkAllyStateWindow(Heron*, int) {}
void StageWindowManager::InitAllyPrincessSkill(const MaterialMixTable*, int) {}
void StageWindowManager::LinkEnemySkillBtn(Heron*, int) {}
void StageWindowManager::LinkEnemyStateWindow(Heron*, int) {}
void StageWindowManager::InitEnemyPrincessSkill(const MaterialMixTable*) {}
void StageWindowManager::ShowWave(int) {}
void StageWindowManager::OpenBossWarning() {}
void StageWindowManager::CloseBossWarning() {}
void StageWindowManager::UpdateStageBossHP(const Heron*, bool) {}
void StageWindowManager::UpdateTimeAttack(float) {}
void StageWindowManager::UpdateRaidDamageLabel(std::int64_t) {}
void StageWindowManager::ShowIntroTip(int) {}
void StageWindowManager::ShowObtainedItem(const MaterialItemTable&, int) {}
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
    Node& unseen = display.GetNode().AddChild("Unseen", false);
    display.m_MPBar[0] = &unseen.AddChild("Gauge").Add<Gauge>();
    display.m_MPLabel[0] = display.m_DPSLabel = display.m_NDPSLabel = &unseen.AddChild("Label").Add<Label>();
    display.m_CurDPSLabel = display.m_ElementAdvantageLabel = display.m_DPSLabel;
    display.m_DropItemShowRoot = &unseen.AddChild("Drops");
    Install(parent, Main::m_StageResultWindow, "StageResultWindow").m_RewardBox = display.m_DropItemShowRoot;
    Install(parent, Main::m_PauseWindow, "PauseWindow");
    Install(parent, Main::m_AutoWindow, "AutoWindow");
    Install(parent, Main::m_EnemyDieDropItemManager, "EnemyDieDropItemManager");
}

}  // namespace crownlane
