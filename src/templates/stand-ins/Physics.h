#pragma once

#include <glm/vec3.hpp>

#include <optional>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Camera;

/// A rectangle that the pointer can hit, centred on its node.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec2 size = Vec2(1)) : m_Size(size) {}

    bool IsOn() const { return m_On; }
    void SetOn(bool on) { m_On = on; }
    /// In world units.
    Rect WorldBounds() const;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<BoxCollider>(*this); }

private:
    Vec2 m_Size;
    bool m_On = true;
};

namespace Physics {

/// The camera that a scene's components take when they are given none: the first that is shown, or null.
const Camera* MainCamera(const Scene& scene);

/// Casts a ray from a camera that hangs `height` units above the ground through the pixel; it hits the last shown
/// collider under the pixel when the ground lies within `maxDistance`.
BoxCollider* Raycast(const Camera& camera, Vec2 pixel, float height, float maxDistance);

/// In pixels from the lower left corner of the screen, as the scene components reckon; z is carried through.
glm::vec3 WorldToScreenPoint(const Camera& camera, glm::vec3 world);
glm::vec3 ScreenToWorldPoint(const Camera& camera, glm::vec3 screen);

}  // namespace Physics
}  // namespace crownlane
