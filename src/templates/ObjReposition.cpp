/*
 * Measures an object in pixels, works out its resting place from two screen axes, and slides it
 * between there and a transition place. At the start the object is placed first, then the
 * transition place is computed, then the tween begins. Each computation runs in pixels, goes
 * through the camera into world units and ends in the parent's space. When a tween ends, its
 * message flips the off-screen flag and picks the next destination, so repeated plays without an
 * argument go back and forth.
 */
#include "templates/ObjReposition.h"

#include "base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/MotionTweens.h"
#include "templates/stand-ins/Physics.h"

namespace crownlane {
namespace {

using X = ObjReposition::UIAxisX;
using Y = ObjReposition::UIAxisY;

/// The axes that a transition slides along, in the order of `UITransitions` after `NONE`.
constexpr std::pair<X, Y> kTransitionAxes[] = {
    {X::RIGHT, Y::CURRENT}, {X::RIGHT, Y::TOP},  {X::RIGHT, Y::CENTER},   {X::RIGHT, Y::BOTTOM},
    {X::LEFT, Y::CURRENT},  {X::LEFT, Y::TOP},   {X::LEFT, Y::CENTER},    {X::LEFT, Y::BOTTOM},
    {X::CURRENT, Y::TOP},   {X::CENTER, Y::TOP}, {X::CURRENT, Y::BOTTOM}, {X::CENTER, Y::BOTTOM},
};

}  // namespace

const Camera* ObjReposition::GetCamera() const { return m_camera ? m_camera : Physics::MainCamera(GetScene()); }

void ObjReposition::CalculatePosition() { Place(true); }

// Without `measure` the half size of an earlier call is used again. Without a camera nothing
// changes, neither the stored places nor the object.
void ObjReposition::Place(bool measure) {
    const Camera* camera = GetCamera();
    if (!camera) return;
    if (measure) {
        std::optional<Rect> bounds;
        if (const auto* renderer = GetNode().Get<MeshRenderer>()) {
            bounds = GetNode().WorldTransform().Apply(renderer->Bounds());
        } else if (const auto* collider = GetNode().Get<BoxCollider>()) {
            bounds = collider->WorldBounds();
        }
        // Projecting a size gives a point, which includes where the world's origin falls on the
        // screen. Subtracting the origin leaves the length alone: if the origin lands at x 400 and
        // the extent at x 450, the half width is 50 pixels.
        const glm::vec3 origin = Physics::WorldToScreenPoint(*camera, {0, 0, 0});
        if (!bounds) {
            LogWarning(
                "You must have a renderer or collider attached to this object using the \"ObjReposition\" "
                "script otherwise it will not work");
            m_halfSizeInScreenSpace = -Vec2(origin);
        } else {
            const Vec2 extent = bounds->Size() * 0.5f;
            m_halfSizeInScreenSpace = Vec2(Physics::WorldToScreenPoint(*camera, {extent, 0})) - Vec2(origin);
        }
    }
    // Has to be stored before the place is computed, since that reads it back as the z to keep.
    m_originalPosZ = GetNode().Depth();
    m_onScreenPosition = GetPosition(m_xAxis, m_yAxis, m_onScreenPosOffset, m_startOffScreenX, m_startOffScreenY);
    MoveTo(m_onScreenPosition);
}

// The half size keeps the object's edge, not its middle, on the screen's border. With a screen 800
// wide and a half width of 50, the right side gives 750 on the screen and 850 just off it.
float ObjReposition::GetPosition(PositionType type) const {
    const Vec2 h = m_halfSizeInScreenSpace;
    const Vec2 screen = GetScene().ScreenSize();
    switch (type) {
        case PositionType::TOP_ON_SCREEN: return screen.y - h.y;
        case PositionType::TOP_OFF_SCREEN: return screen.y + h.y;
        case PositionType::BOTTOM_ON_SCREEN: return h.y;
        case PositionType::BOTTOM_OFF_SCREEN: return -h.y;
        case PositionType::LEFT_ON_SCREEN: return h.x;
        case PositionType::LEFT_OFF_SCREEN: return -h.x;
        case PositionType::RIGHT_ON_SCREEN: return screen.x - h.x;
        case PositionType::RIGHT_OFF_SCREEN: return screen.x + h.x;
        case PositionType::CENTER_OF_SCREEN_X: return screen.x * 0.5f;
        case PositionType::CENTER_OF_SCREEN_Y: return screen.y * 0.5f;
        case PositionType::CURRENT_X:
            LogDebug("Current x of {0}: {1}", GetNode().Name(), GetNode().Position().x);
            return GetNode().Position().x;
        case PositionType::CURRENT_Y: return GetNode().Position().y;
    }
    return 0;
}

glm::vec3 ObjReposition::GetPosition(UIAxisX xAxis, UIAxisY yAxis, Vec2 offset, bool offScreenX, bool offScreenY,
                                     bool) const {
    const Vec2 current = GetNode().Position();
    const glm::vec3 keep{current, m_useOriginalPosZ ? m_originalPosZ : GetNode().Depth()};
    const Camera* camera = GetCamera();
    if (!camera) return keep;
    // The middle is the default, which the left and right cases replace; a centred axis thus
    // ignores its off-screen flag.
    float x = GetPosition(PositionType::CENTER_OF_SCREEN_X);
    if (xAxis == X::LEFT) x = GetPosition(offScreenX ? PositionType::LEFT_OFF_SCREEN : PositionType::LEFT_ON_SCREEN);
    if (xAxis == X::RIGHT) x = GetPosition(offScreenX ? PositionType::RIGHT_OFF_SCREEN : PositionType::RIGHT_ON_SCREEN);
    float y = GetPosition(PositionType::CENTER_OF_SCREEN_Y);
    if (yAxis == Y::TOP) y = GetPosition(offScreenY ? PositionType::TOP_OFF_SCREEN : PositionType::TOP_ON_SCREEN);
    if (yAxis == Y::BOTTOM)
        y = GetPosition(offScreenY ? PositionType::BOTTOM_OFF_SCREEN : PositionType::BOTTOM_ON_SCREEN);
    glm::vec3 world = Physics::ScreenToWorldPoint(*camera, {x + offset.x, y + offset.y, GetNode().Depth()});
    // The object's place is in its parent's space.
    if (const Node* parent = GetNode().Parent()) {
        world = {parent->WorldTransform().Inverse().Apply(Vec2(world)), world.z};
    }
    // The current coordinates are already in the parent's space, so they are put back after the
    // conversion. An axis set to CURRENT therefore ignores the offset too.
    if (xAxis == X::CURRENT) world.x = current.x;
    if (yAxis == Y::CURRENT) world.y = current.y;
    if (m_useOriginalPosZ) world.z = m_originalPosZ;
    return world;
}

void ObjReposition::Awake() {
    // The tween reports its end by this name, so the text must match the one given in
    // `PlayTransition`.
    Handle("TransitionComplete", [this] { TransitionComplete(); });
}

void ObjReposition::OnStart() {
    // Comes first because the transition place depends on the measured half size and, for a
    // CURRENT axis, on where the object now stands.
    if (!m_bypassAwake) Place(true);
    if (m_bypassStart) return;
    if (m_transition != UITransitions::NONE) {
        // `NONE` has no entry in the list, hence the minus one: LEFT_TOP is 6 and reads entry 5,
        // the pair of LEFT and TOP.
        const auto [xAxis, yAxis] = kTransitionAxes[static_cast<size_t>(m_transition) - 1];
        m_transitionScreenPosition = GetPosition(xAxis, yAxis, m_transitionPosOffset, m_transitionPosXToRemainOffScreen,
                                                 m_transitionPosYToRemainOffScreen);
    }
    m_gotoToPos = m_onScreenPosition;
    // When set, the first slide leads from the on-screen place to the transition place. Otherwise
    // the destination remains the on-screen place.
    if (m_startAtTransitionScreenPos) {
        MoveTo(m_onScreenPosition);
        m_offScreen = false;
        m_gotoToPos = m_transitionScreenPosition;
    }
    PlayTransition();
}

void ObjReposition::PlayTransition() {
    if (m_transition == UITransitions::NONE) return;
    // Only x and y are tweened; the depth stays as `MoveTo` last set it.
    MotionTween::MoveTo(
        GetNode(), Vec2(m_gotoToPos),
        {.m_Time = m_transitionTime, .m_Ease = EaseByName(m_easeType), .m_OnComplete = "TransitionComplete"});
}

void ObjReposition::PlayTransition(bool onScreen) {
    m_gotoToPos = onScreen ? m_onScreenPosition : m_transitionScreenPosition;
    PlayTransition();
}

void ObjReposition::TransitionComplete() {
    // The old flag decides: after a slide off the screen it was false, so the next destination is
    // the on-screen place.
    const bool wasOffScreen = std::exchange(m_offScreen, !m_offScreen);
    m_gotoToPos = wasOffScreen ? m_transitionScreenPosition : m_onScreenPosition;
}

void ObjReposition::Update() {
    if (!m_repositionOnUpdateOnce) return;
    // Measures nothing, so a change of the object's size since the last measurement does not count
    // here.
    Place(false);
    m_repositionOnUpdateOnce = false;
}

void ObjReposition::MoveTo(glm::vec3 position) {
    GetNode().SetPosition(Vec2(position));
    GetNode().SetDepth(position.z);
}

}  // namespace crownlane
