#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

/// Plays the sprites whose names start with a prefix, in name order, on the sprite of its node. It runs on real time.
class UISpriteAnimation2 final : public Component {
public:
    int frames() const { return static_cast<int>(mSpriteNames.size()); }
    bool isPlaying() const { return mActive; }
    const std::string& namePrefix() const { return mPrefix; }
    void SetNamePrefix(std::string prefix);

    void RebuildSpriteList();
    void Reset();

    int framesPerSecond = 30;
    bool loop = true;
    float m_LoopDelay = 0;
    /// Hides its node after the last frame.
    bool m_AnimationEndDisable = false;
    /// Starts over each time that it is shown.
    bool m_OnEnableActive = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowFrame();

    std::string mPrefix;
    std::vector<std::string> mSpriteNames;
    float m_LeftLoopDelayime = 0;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
};

}  // namespace crownlane
