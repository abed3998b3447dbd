#pragma once

#include <cstdint>

namespace crownlane {

inline constexpr int kFramesPerSecond = 30;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kFixedStepSeconds = 0.02f;

/// Deadlines allow this much, so that rounding never costs a whole frame.
inline constexpr double kTimeSlack = 1e-5;

/// The scene's clocks, in seconds since it was made. Game time is real time times the scale.
struct Time {
    /// 0 pauses the game and 2 doubles its speed, from the next frame on.
    float m_Scale = 1;
    /// Game time of this frame; inside `FixedUpdate`, of the fixed step.
    float m_Delta = 0;
    float m_RealDelta = 0;
    double m_Now = 0;
    double m_RealNow = 0;
    std::int64_t m_Frame = 0;
};

}  // namespace crownlane
