/*
 * Moves a scene on by whole frames and fakes the network and the measuring of text.
 */
#include "tests/support/TestScene.h"

#include <cmath>

namespace crownlane {

std::shared_ptr<const Transfer> FakePorts::Post(const std::string& url, const FormFields& form) {
    return m_Posts.emplace_back(url, form, std::make_shared<Transfer>()).m_Transfer;
}

TextMetrics FakePorts::Measure(const TextBlock& text) {
    float width = 0;
    // Four bytes at size 20 are 40 wide. Wrapped at 30 they take 2 lines and measure 30 by 50.
    for (const TextRun& run : text.m_Runs) width += static_cast<float>(run.m_Text.size()) * text.m_Size / 2;
    const bool wraps = text.m_WrapWidth > 0 && width > text.m_WrapWidth;
    const float lines = wraps ? std::ceil(width / text.m_WrapWidth) : 1;
    return {{wraps ? text.m_WrapWidth : width, lines * text.m_Size * 1.25f}, static_cast<int>(lines)};
}

void TestScene::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock goes first, so that the step sees its own frame's time.
        m_Ports.m_Clock.Advance(kFrameSeconds);
        m_Scene.Step();
    }
}

void TestScene::Play(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

}  // namespace crownlane
