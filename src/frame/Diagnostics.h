#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

/// Shows the frames of each game second, times the game's speed, in the label on its node.
class FPSDisplay final : public Component {
protected:
    void Update() override;

private:
    int fps = 0;
    double timeA = 0;
};

/// Removes a node that is meant for another platform.
class PlatformTest final : public Component {
public:
    explicit PlatformTest(bool isiOS) : m_isiOS(isiOS) {}

protected:
    void Awake() override;

private:
    bool m_isiOS;
};

/// Names screenshots.
class TransCapture final : public Component {
public:
    std::string ScreenShotName(int width, int height) const;
    void TakeHiResShot() { takeHiResShot = true; }

    bool takeHiResShot = false;
};

/// Logs the end of the title's animation, which sends it "TitleEndEvent".
class TitleEndEventListener final : public Component {
public:
    TitleEndEventListener();
};

/// When the logo's animation sends it "EndLogoAniEvent", it makes way for the template that follows the logo.
class LogoAniEvent final : public Component {
public:
    explicit LogoAniEvent(std::string next);
};

}  // namespace crownlane
