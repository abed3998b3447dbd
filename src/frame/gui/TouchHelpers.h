#pragma once

#include "engine/scene/Node.h"

namespace crownlane {

/// Presses its target when a held pointer slides onto its widget, so that one stroke can press a whole row.
class DetectOnHoverMousePressed final : public Component {
public:
    /// Is sent "OnClick".
    Weak<Node> target;

protected:
    void Update() override;

private:
    /// Shared by all, and kept after the release: the same widget is not pressed twice running.
    static inline Weak<Node> m_LastHit;
};

/// Makes an unseen touch area larger than it was laid out.
class GUICollision final : public Component {
public:
    float m_scaleCollisionBy = 1;
    /// Set it to apply a new factor.
    bool m_grow = true;

protected:
    void LateUpdate() override;

private:
    std::optional<Vec2> m_originalSize;
};

}  // namespace crownlane
