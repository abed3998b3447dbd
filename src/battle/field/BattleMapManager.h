#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Camera;

/// The battle camera, whose node slides along the lane and jolts at heavy blows.
class BattleMapManager : public Component {
public:
    explicit BattleMapManager(Camera& camera);

    /// Throws the camera up to that height and lets it snap back, unless battle effects are off.
    void ShockCamera(float to) const;
    void HitMoveEndEvent() const;

    Camera* m_BattleCamera;
    Node* m_BattleMovingCamera;
};

}  // namespace crownlane
