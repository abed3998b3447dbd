/*
 * Holds small helper components that share no state: a frame counter, a platform filter, a namer
 * of screenshots and two receivers of animation events. They act from their node's update,
 * awakening or named events, except the namer, which is called directly.
 */
#include "frame/Diagnostics.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/ports/Device.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace crownlane {

void FPSDisplay::Update() {
    ++fps;
    const Time& time = GetTime();
    if (time.m_Now - timeA <= 1) return;
    // Scaling turns frames per game second into frames per real second: 30 frames at double speed
    // show 60.
    GetNode().Get<Label>()->SetText(Format("{0}", static_cast<float>(std::exchange(fps, 0)) * time.m_Scale));
    timeA = time.m_Now;
}

void PlatformTest::Awake() {
    if (m_isiOS) GetNode().Destroy();
}

std::string TransCapture::ScreenShotName(int width, int height) const {
    std::string time = GetPorts().m_Clock.LocalTime().ToString();
    std::ranges::replace(time, ' ', '_');
    // Windows does not allow colons in file names.
    std::ranges::replace(time, ':', '-');
    return Format("{0}/screen_{1}x{2}_{3}.png", GetPorts().m_Device.DataFolder().string(), width, height, time);
}

TitleEndEventListener::TitleEndEventListener() {
    Handle("TitleEndEvent", [] { LogDebug("TitleEndEvent"); });
}

LogoAniEvent::LogoAniEvent(std::string next) {
    Handle("EndLogoAniEvent", [this, next = std::move(next)] {
        // The logo goes only once its successor exists, so a failed template leaves it on screen.
        if (GetScene().GetTemplates().Instantiate(next, *GetNode().Parent())) GetNode().Destroy();
    });
}

}  // namespace crownlane
