/*
 * Keeps the sky's hour in two floats and gives each whole hour a sky colour and a star opacity,
 * held in two static tables indexed by the hour.
 */
#include "frame/scenery/SkyManager.h"

#include <cmath>

#include "base/Clock.h"
#include "base/Numbers.h"
#include "engine/ports/Ports.h"

namespace crownlane {
namespace {

constexpr Color kNight{53, 53, 53};

// Sets the alpha alone; red, green and blue stay as Color's default leaves them.
std::array<Color, SkyManager::kHours> Stars(const std::array<std::uint8_t, SkyManager::kHours>& opacities) {
    std::array<Color, SkyManager::kHours> colors;
    for (size_t hour = 0; hour < colors.size(); ++hour) colors[hour].a = opacities[hour];
    return colors;
}

}  // namespace

const std::array<Color, SkyManager::kHours> SkyManager::m_TimeColor{{
    kNight,          kNight,          kNight,          {10, 10, 10}, {62, 31, 56}, {112, 45, 80},
    {191, 82, 138},  {255, 156, 207}, {255, 202, 230}, kWhite,       kWhite,       kWhite,
    kWhite,          kWhite,          kWhite,          kWhite,       kWhite,       {255, 154, 181},
    {255, 122, 158}, {251, 92, 135},  {148, 75, 134},  kNight,       kNight,       kNight,
}};

const std::array<Color, SkyManager::kHours> SkyManager::m_StarTimeColor =
    Stars({255, 255, 255, 255, 225, 200, 175, 80, 40, 20, 10, 5, 0, 5, 7, 15, 30, 100, 125, 150, 175, 200, 225, 255});

void SkyManager::InitGUI() { SetCurTime(static_cast<float>(GetPorts().m_Clock.LocalTime().m_Hour)); }

// The target keeps the hour as given while m_fCurTime is wrapped into the day: 25.5 is stored as
// 25.5 and as 1.5. GetCurTime reads the target, so its result can go past 23.
void SkyManager::SetCurTime(float hour) {
    m_fTargetTime = hour;
    m_fCurTime = std::fmod(hour, static_cast<float>(kHours));
}

int SkyManager::GetCurTime() const { return ToInt(m_fTargetTime); }

// Moves the target alone, with the minutes as a fraction, so half past six becomes 6.5. m_fCurTime
// is left as it was.
void SkyManager::UpdateClicntTimeSky() {
    const DateTime now = GetPorts().m_Clock.LocalTime();
    m_fTargetTime = static_cast<float>(now.m_Hour) + static_cast<float>(now.m_Minute) / 60;
}

}  // namespace crownlane
