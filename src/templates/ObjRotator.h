#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace crownlane {

/// Turns its object steadily about an axis of its own. The flat scene shows the turn about z.
class ObjRotator final : public Component {
public:
    glm::vec3 m_rotationAxis{0, 1, 0};
    /// Degrees per second.
    float m_speed = 25;

protected:
    void Update() override;
};

}  // namespace crownlane
