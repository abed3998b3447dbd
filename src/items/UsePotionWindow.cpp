#include "items/UsePotionWindow.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Parse.h"
#include "engine/ports/Ports.h"

namespace crownlane {

void UsePotionWindow::SetServerBuffTimeData(std::string_view seconds) {
    const auto elements = Split(seconds, ',');
    for (size_t i = 0; i < std::min(elements.size(), m_BuffList.size()); ++i) {
        m_BuffList[i].m_BuffTime = ParseDouble(elements[i]).value_or(m_BuffList[i].m_BuffTime);
    }
    m_LastCheckTime = GetPorts().m_Clock.Now();
}

bool UsePotionWindow::GetPotionState(int mitIndex) const {
    const auto buff = std::ranges::find(m_BuffList, mitIndex, &PotionBuffState::m_MITIndex);
    return buff != m_BuffList.end() && buff->m_isActive;
}

void UsePotionWindow::Update() {
    const double now = GetPorts().m_Clock.Now();
    const double passed = now - std::exchange(m_LastCheckTime, now);
    for (PotionBuffState& buff : m_BuffList) {
        buff.m_BuffTime += passed;
        buff.m_isActive = buff.m_BuffTime < kBuffSeconds;
    }
}

}  // namespace crownlane
