#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

/// What the three looping tween effects share: a collider that may be taken away, and the loop mode.
class TweenEffect : public Component {
public:
    /// Stops every tween of the object.
    void DisableTween();
    void PunchStopped();
    void EnableTween(bool loopForever);

    bool m_lateInit = true;
    bool m_removeButtonCollision = false;
    std::string m_loopOption = "loop";

protected:
    /// Runs the effect with all its settings.
    virtual void RunTween() = 0;
    /// Whether a stopped effect runs again.
    virtual bool& LoopForever() = 0;
    void Update() override;
    virtual void Step() {}
};

/// Punches the scale of its object.
class ObjGUI final : public TweenEffect {
public:
    /// A plain punch, amount and time only, when `punchScale`.
    void SetDisabled(bool disabled, bool punchScale, bool punchPosition);

    glm::vec3 m_hitPunchScale{0.4f, 0.4f, 0.4f};
    float m_hitPunchTransitionTime = 2;
    bool m_punchScaleLoopOnStart = false;
    bool m_loopPunchForever = false;

protected:
    void OnStart() override;
    void RunTween() override;
    bool& LoopForever() override { return m_loopPunchForever; }
};

/// A tween effect that may wait before its first run.
class DelayedTweenEffect : public TweenEffect {
public:
    void StartSequence();

    bool m_delayStart = false;
    float m_delayStartTimerMax = 0;
    float m_delayStartTimer = 0;

protected:
    virtual bool LoopsOnStart() const = 0;
    void OnStart() override;
    void Step() override;
};

/// Punches the position of its object.
class ObjPunchPosition final : public DelayedTweenEffect {
public:
    void SetDisabled(bool disabled, bool punchScale, bool punchPosition);

    glm::vec3 m_hitPunchPosition{0};
    float m_hitPunchTransitionTime = 2;
    float m_delayBetweenPunches = 0;
    bool m_punchPositionLoopOnStart = false;
    bool m_loopPunchForever = false;

protected:
    bool& LoopForever() override { return m_loopPunchForever; }
    bool LoopsOnStart() const override { return m_punchPositionLoopOnStart; }
    void RunTween() override;
};

/// Shakes the rotation of its object. Only the turn about z shows on the flat scene.
class ObjShakeRotation final : public DelayedTweenEffect {
public:
    void SetDisabled(bool disabled, bool shakeRotation);

    glm::vec3 m_shakeRotation{0};
    float m_time = 2;
    float m_delayBetween = 0;
    bool m_loopOnStart = false;
    bool m_loopForever = false;

protected:
    bool& LoopForever() override { return m_loopForever; }
    bool LoopsOnStart() const override { return m_loopOnStart; }
    void RunTween() override;
};

}  // namespace crownlane
