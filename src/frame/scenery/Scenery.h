#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// A cloud that follows the view up and down, and wraps round a band.
class CloudSlot final : public Component {
public:
    void AddFloorMovement(float movement);

    float m_fCloudDepth = 1;
};

/// Slides a row of two copies of one picture sideways without end.
class ScrollingUVs final : public Component {
public:
    /// Pictures a second.
    float ScrollSpeed = 0.5f;
    float Offset = 0;

protected:
    void Update() override;
};

/// Spins its node.
class RotTest final : public Component {
public:
    /// Radians a second.
    float m_fSpeed = 10;

protected:
    void Update() override;

private:
    float fRot = 0;
};

}  // namespace crownlane
