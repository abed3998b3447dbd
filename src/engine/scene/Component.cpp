/*
 * Ties a component to its node and scene. Routines and timers live in the scene and are keyed by
 * the component, while handlers are kept here. `SetEnabled` follows the node's visibility and
 * drives the enable and disable hooks. Apart from `Handle`, these calls need the node, so they
 * work from `Awake` on.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"

namespace crownlane {

Scene& Component::GetScene() const { return m_Node->GetScene(); }
const Ports& Component::GetPorts() const { return GetScene().GetPorts(); }
const Time& Component::GetTime() const { return GetScene().GetTime(); }
Random& Component::GetRandom() const { return GetPorts().m_Random; }
float Component::DeltaTime() const { return GetTime().m_Delta; }
std::weak_ptr<const void> Component::Life() const { return m_Node->Life(); }
void Component::SetActive(bool active) const { m_Node->SetActive(active); }

RoutineHandle Component::Start(std::string name, Routine routine) {
    if (!m_Node->IsShown()) {
        LogDebug("no routine starts on the hidden {0}", m_Node->Path());
        return {};
    }
    // Set before the start, because the routine runs at once and may hide its own node, and
    // `StopAllRoutines` skips components without this mark.
    m_HasRoutines = true;
    return GetScene().m_Routines.Start(*this, std::move(name), std::move(routine));
}

void Component::Stop(std::string_view name) { GetScene().m_Routines.Stop(*this, name); }

void Component::StopAllRoutines() {
    if (std::exchange(m_HasRoutines, false)) GetScene().m_Routines.StopAll(*this);
}

void Component::CallLater(std::string name, float seconds, std::function<void()> action) {
    GetScene().m_Timers.Add(*m_Node, this, std::move(name), GetTime().m_Now + seconds, std::move(action));
}

void Component::CancelCall(std::string_view name) { GetScene().m_Timers.Cancel(this, name); }

void Component::Handle(std::string name, std::function<void()> action) {
    m_Handlers.emplace_back(std::move(name), std::move(action));
}

// Runs the first handler of that name; a second one added under the same name is not reached.
bool Component::Receive(std::string_view name) {
    for (const auto& [handled, action] : m_Handlers) {
        if (handled != name) continue;
        // A copy, since the handler may add handlers.
        std::function<void()>{action}();
        return true;
    }
    return false;
}

void Component::SetEnabled(bool enabled) {
    // Comes before the test for a change, since a routine started in `Awake` runs while the
    // component is still disabled.
    if (!enabled) StopAllRoutines();
    if (std::exchange(m_Enabled, enabled) == enabled) return;
    if (!enabled) return OnDisable();
    GetScene().Enlist(*this);
    OnEnable();
}

}  // namespace crownlane
