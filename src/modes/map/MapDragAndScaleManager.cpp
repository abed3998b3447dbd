#include "modes/map/MapDragAndScaleManager.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/widgets/DragArea.h"

namespace crownlane {

namespace {

constexpr float kLeastZoom = 1;
constexpr float kMostZoom = 4.5f;
constexpr float kZoomPerNotch = 0.25f;
constexpr Vec2 kOpeningGlide{0, -24};
/// The share of the remaining way that a frame covers, and what is near enough.
constexpr float kGlideStep = 0.1f;
constexpr float kArrived = 1;
/// Half the painting at a zoom of 1. The middle of the screen stays over it, so that the land cannot be lost at sea.
constexpr Vec2 kReach{480, 270};

}  // namespace

void MapDragAndScaleManager::Awake() {
    m_MoveCenter = GetNode().Find("MoveCenter");
    m_ScaleCenter = GetNode().Find("ScaleCenter");
    m_fCurScale = m_ScaleCenter->Scale().x;
    m_AreaFocusTarget = m_MoveCenter->Position();
    DragArea& area = *GetNode().Get<DragArea>();
    area.OnDrag([this](Vec2 delta) { Drag(delta); });
    area.OnZoom([this](float notches, Vec2 at) { Zoom(notches, at); });
}

void MapDragAndScaleManager::OnStart() {
    m_MoveCenter->SetPosition(m_AreaFocusTarget + kOpeningGlide);
    SetFocusTarget(*m_MoveCenter);
}

void MapDragAndScaleManager::SetFocusTarget(const Node& target) {
    m_GlideGoal = m_AreaFocusTarget - m_MoveCenter->WorldTransform().Inverse().Apply(target.WorldPosition());
    m_FocusingTargetUpate = true;
}

void MapDragAndScaleManager::LateUpdate() {
    if (!m_FocusingTargetUpate) return;
    const Vec2 position = glm::mix(m_MoveCenter->Position(), m_GlideGoal, kGlideStep);
    m_FocusingTargetUpate = glm::distance(position, m_GlideGoal) >= kArrived;
    m_MoveCenter->SetPosition(m_FocusingTargetUpate ? position : m_GlideGoal);
}

void MapDragAndScaleManager::Drag(Vec2 delta) {
    if (m_FocusingTargetUpate) return;
    const Vec2 reach = kReach * m_fCurScale;
    m_MoveCenter->SetPosition(glm::clamp(m_MoveCenter->Position() + delta, -reach, reach));
}

void MapDragAndScaleManager::Zoom(float notches, Vec2 at) {
    if (m_FocusingTargetUpate) return;
    const float before = m_fCurScale;
    m_fCurScale = std::clamp(before + notches * kZoomPerNotch, kLeastZoom, kMostZoom);
    m_ScaleCenter->SetScale(m_fCurScale);
    // What lies under the pointer stays there.
    Drag((m_MoveCenter->Position() - at) * (m_fCurScale / before - 1));
}

}  // namespace crownlane
