/*
 * Answers pointer and coordinate questions in the flat world through the camera, with depth
 * reduced to plain numbers that are compared or passed along.
 */
#include "templates/stand-ins/Physics.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"

namespace crownlane {

Rect BoxCollider::WorldBounds() const { return GetNode().WorldTransform().Apply(Rect::Around({0, 0}, m_Size)); }

namespace Physics {

const Camera* MainCamera(const Scene& scene) {
    const auto& cameras = scene.GetRenderer().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

BoxCollider* Raycast(const Camera& camera, Vec2 pixel, float height, float maxDistance) {
    // The distance is the same for all colliders, so it is settled before any is looked at.
    if (height > maxDistance) return nullptr;
    const Vec2 world = camera.ScreenToWorld(pixel);
    BoxCollider* hit = nullptr;
    for (BoxCollider* collider : camera.GetScene().Root().AllBelow<BoxCollider>()) {
        // The walk goes on after a hit, so a later collider replaces an earlier one.
        if (collider->IsOn() && collider->IsShown() && collider->WorldBounds().Contains(world)) hit = collider;
    }
    return hit;
}

glm::vec3 WorldToScreenPoint(const Camera& camera, glm::vec3 world) {
    const Vec2 pixel = camera.WorldToScreen({world.x, world.y});
    // Turns y around: on a screen 600 high, 100 from the top becomes 500 from the bottom.
    // ScreenToWorldPoint undoes this first.
    return {pixel.x, camera.GetScene().ScreenSize().y - pixel.y, world.z};
}

glm::vec3 ScreenToWorldPoint(const Camera& camera, glm::vec3 screen) {
    const Vec2 world = camera.ScreenToWorld({screen.x, camera.GetScene().ScreenSize().y - screen.y});
    return {world.x, world.y, screen.z};
}

}  // namespace Physics
}  // namespace crownlane
