/*
 * Covers the screen at once but shows a spinner only when the wait drags on.
 */
#include "net/LoadingPanel.h"

#include "engine/layout/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace crownlane {
namespace {

constexpr float kSpinnerDelaySeconds = 0.3f;
constexpr float kDegreesPerSecond = -360;

}  // namespace

void LoadingPanel::Awake() {
    m_Panel = &LoadLayout("LoadingPanel", GetNode());
    m_Spinner = m_Panel->Find("Spinner");
    m_Wheel = m_Spinner->Find("Wheel");
}

void LoadingPanel::Show() { m_Panel->SetActive(true); }

void LoadingPanel::Hide() {
    m_Panel->SetActive(false);
    m_Spinner->SetActive(false);
    // Without this reset the next wait would start with its delay already used up.
    m_ShownSeconds = 0;
}

void LoadingPanel::Update() {
    if (!m_Panel->IsActive()) return;
    m_ShownSeconds += GetTime().m_RealDelta;
    m_Spinner->SetActive(m_ShownSeconds >= kSpinnerDelaySeconds);
    // The angle follows from the total time: after 0.5 seconds it is -180 degrees.
    m_Wheel->SetRotation(m_ShownSeconds * kDegreesPerSecond);
}

}  // namespace crownlane
