/*
 * Moves the battle camera's node up for a jolt and puts it back when the tween is done.
 */
#include "battle/field/BattleMapManager.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"

namespace crownlane {

BattleMapManager::BattleMapManager(Camera& camera) : m_BattleCamera(&camera), m_BattleMovingCamera(&camera.GetNode()) {}

// The tween ends at the raised height, so the callback has to bring the camera back to 0. It
// captures this manager, which must outlive the tween.
void BattleMapManager::ShockCamera(float to) const {
    if (!Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::BattleEffect)) return;
    Tween::MoveY(*m_BattleMovingCamera, to,
                 {.m_Time = 0.25f, .m_Ease = Ease::InElastic, .m_OnComplete = [this] { HitMoveEndEvent(); }});
}

void BattleMapManager::HitMoveEndEvent() const { m_BattleMovingCamera->SetY(0); }

}  // namespace crownlane
