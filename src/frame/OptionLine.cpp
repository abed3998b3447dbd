/*
 * Each option row mirrors a toggle into a flag: a click copies the toggle into m_isEnable, while
 * SetIntValue writes both. OptionToggleSlot keeps no flag and reads its answer from the "OnToggle"
 * node.
 */
#include "frame/OptionLine.h"

#include "engine/ports/GameServices.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"

namespace crownlane {

void OptionLine::Awake() {
    m_OnOffToggle = GetNode().FindBelow<Toggle>();
    m_OnOffToggle->OnClick([this] { ClickCheck(); });
}

void OptionLine::SetIntValue(int value) {
    m_isEnable = value == 1;
    m_OnOffToggle->SetOn(m_isEnable);
}

void OptionLine::ClickCheck() {
    m_isEnable = m_OnOffToggle->IsOn();
    GameServices& services = GetPorts().m_GameServices;
    // Only the GoogleLogin row goes on, and only when its toggle disagrees with the service's
    // present state.
    if (m_OptionTypeIndex != OptionTypeIndex::GoogleLogin || services.IsSignedIn() == m_isEnable) return;
    if (m_isEnable) return services.SignIn([](bool) {});
    services.SignOut();
}

void OptionToggleSlot::SetEnable(int value) {
    GetNode().Find(value == 1 ? "OnToggle" : "OffToggle")->Get<Toggle>()->SetOn(true);
}

std::string OptionToggleSlot::GetStateString() const {
    return GetNode().Find("OnToggle")->Get<Toggle>()->IsOn() ? "1" : "0";
}

}  // namespace crownlane
