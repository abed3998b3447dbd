/*
 * Builds the battle's part of the scene and connects it to the rest of the game. InstallBattle
 * makes the stage, then the field, then the HUD, and last sets the callbacks and the reply
 * handler. The managers made on the way are published through the static pointers of Main, by
 * which the other code finds them. The camera, the character manager and the server layer are used
 * here through such pointers, so they must be set before the call.
 */
#include "battle/InstallBattle.h"

#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMap.h"
#include "battle/field/BattleMapManager.h"
#include "battle/hud/InstallHud.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/projectile/ArrowManager.h"
#include "battle/rules/CharStateValue.h"
#include "battle/stage/Stage.h"
#include "battle/unit/DamageNumManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"

namespace crownlane {
namespace {

constexpr int kBattleGroundId = 8519;
constexpr int kBackgroundId = 8531;
/// Puts the lane's rows on the road of the backgrounds.
constexpr float kLaneHeight = -185;

/// From back to front: the background, the units, their projectiles and the numbers.
void InstallField(Node& parent) {
    Node& ground = parent.AddChild("BattleGround");
    ground.SetId(kBattleGroundId);
    ground.SetLayer(Layer::BattleGround);
    ground.AddChild("Background").SetId(kBackgroundId);
    Node& lane = ground.AddChild("Lane");
    // Moves units, arrows and numbers together, since all three are children of the lane. The
    // background hangs on the ground itself and stays put.
    lane.SetY(kLaneHeight);

    // The manager sits on the ground node but is handed the lane's "Units" child, which is made
    // first and so lies behind the arrows and numbers.
    Main::m_BattleManager = &ground.Add<BattleManager>(lane.AddChild("Units"));
    Main::m_BattleMPManager = &ground.Add<BattleMPManager>();
    // Dereferences the camera at once, unlike the callbacks below, which look up their pointers
    // when called.
    Main::m_BattleMapManager = &ground.Add<BattleMapManager>(*Main::m_BattleCamera);
    Main::m_ArrowManager = &lane.AddChild("Arrows").Add<ArrowManager>();
    Main::m_DamageNumManager = &lane.AddChild("DamageNumbers").Add<DamageNumManager>();
    AddBattleMapTemplates(parent.GetScene().GetTemplates());
}

}  // namespace

void InstallBattle(Node& parent) {
    Stage& room = Install(parent, Main::m_Stage, "Stage");
    InstallField(parent);
    InstallHud(parent);
    // Hands over the function itself, so the character manager can rate heroes through this hook.
    Main::m_CharacterManager->m_RateHero = RateHero;

    Main::m_PHPServerLayer->On("startstage", room, &Stage::RES_StartStage);
    BattleMode& normal = room.Mode(StageType::Normal);
    // Captures nothing and reads Main when it runs, so it follows whatever the pointer holds at
    // that time. The two callbacks below do the same.
    normal.m_StartRequest = [] { return Main::m_Stage->REQ_StartStage(); };
    normal.m_EndRequest = [] { return Main::m_PHPServerLayer->REQ_StageClear(); };
    normal.m_LinkResultCard = [](Heron* unit, int card) { Main::m_StageResultWindow->LinkStateWindow(unit, card); };
}

}  // namespace crownlane
