/*
 * Steps through a sorted list of sprite names by accumulated real time. SetNamePrefix fills the
 * list, Update moves the index, and Reset rewinds it and sets playback going again.
 */
#include "frame/effects/UISpriteAnimation2.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"

namespace crownlane {

void UISpriteAnimation2::SetNamePrefix(std::string prefix) {
    mPrefix = std::move(prefix);
    RebuildSpriteList();
}

void UISpriteAnimation2::RebuildSpriteList() {
    mSpriteNames.clear();
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "sprites")) {
        std::string name = file.path().stem();
        if (name.starts_with(mPrefix)) mSpriteNames.push_back(std::move(name));
    }
    // Directory order is unspecified, so the sort fixes the sequence; it compares text, which puts
    // "a10" before "a2".
    std::ranges::sort(mSpriteNames);
    mIndex = 0;
}

void UISpriteAnimation2::Reset() {
    mIndex = 0;
    m_LeftLoopDelayime = 0;
    mActive = true;
    ShowFrame();
}

void UISpriteAnimation2::ShowFrame() {
    if (mIndex < frames()) GetNode().Get<Sprite>()->SetSprite(mSpriteNames[mIndex]);
}

void UISpriteAnimation2::OnEnable() {
    if (m_OnEnableActive) Reset();
}

void UISpriteAnimation2::Update() {
    const float seconds = GetTime().m_RealDelta;
    if (m_LoopDelay != 0) {
        m_LeftLoopDelayime -= seconds;
        if (m_LeftLoopDelayime > 0) return;
    }
    if (!mActive || frames() < 2 || framesPerSecond <= 0) return;

    const float frameTime = 1.0f / static_cast<float>(framesPerSecond);
    mDelta += seconds;
    if (mDelta <= frameTime) return;
    // The remainder carries over, and one call moves at most one frame: at 30 a second, 0.05 s
    // steps once and keeps about 0.017 s.
    mDelta -= frameTime;
    if (++mIndex == frames()) {
        mIndex = 0;
        // Without loop this ends playback, and the last frame stays because ShowFrame is then
        // skipped.
        mActive = loop;
        m_LeftLoopDelayime = m_LoopDelay;
        if (m_AnimationEndDisable) SetActive(false);
    }
    if (mActive) ShowFrame();
}

}  // namespace crownlane
