/*
 * Starts and repeats punch and shake tweens on an object. Each `RunTween` hands its effect's time,
 * delay and loop mode to the tween, while `SetDisabled` plays the effect with its time alone. In
 * the effects that can be delayed, `OnStart` or `Step` leads to `StartSequence`, which runs the
 * tween only when the effect loops on start.
 */
#include "templates/TweenEffects.h"

#include "engine/scene/Node.h"
#include "templates/stand-ins/MotionTweens.h"
#include "templates/stand-ins/Physics.h"

namespace crownlane {
namespace {

// Handed over as text, so the compiler does not tie it to a method of that name.
constexpr std::string_view kCompletion = "PathingEnded";

MotionTween::Options Looping(float time, float delay, const std::string& loopOption) {
    return {
        .m_Time = time, .m_Delay = delay, .m_Repeat = LoopMode(loopOption), .m_OnComplete = std::string(kCompletion)};
}

Vec2 Flat(glm::vec3 amount) { return {amount.x, amount.y}; }

}  // namespace

void TweenEffect::DisableTween() { Tween::StopAll(GetNode()); }

void TweenEffect::PunchStopped() {
    if (LoopForever()) RunTween();
}

void TweenEffect::EnableTween(bool loopForever) {
    // The reference leads to the subclass's own field. With false the tween still runs now, but
    // `PunchStopped` will not run it again.
    LoopForever() = loopForever;
    RunTween();
}

void TweenEffect::Update() {
    if (m_lateInit && m_removeButtonCollision) {
        // Until a collider is found this looks again on each update; once one is switched off, it
        // is not touched again.
        if (auto* collider = GetNode().Get<BoxCollider>()) {
            collider->SetOn(false);
            m_lateInit = false;
        }
    }
    Step();
}

void ObjGUI::OnStart() {
    if (m_punchScaleLoopOnStart) RunTween();
}

void ObjGUI::RunTween() {
    MotionTween::Punch(GetNode(), MotionTween::Property::Scale, Flat(m_hitPunchScale),
                       Looping(m_hitPunchTransitionTime, 0, m_loopOption));
}

void ObjGUI::SetDisabled(bool, bool punchScale, bool) {
    if (punchScale) {
        MotionTween::Punch(GetNode(), MotionTween::Property::Scale, Flat(m_hitPunchScale),
                           {.m_Time = m_hitPunchTransitionTime});
    }
}

void DelayedTweenEffect::OnStart() {
    if (!m_delayStart) StartSequence();
}

void DelayedTweenEffect::StartSequence() {
    if (LoopsOnStart()) RunTween();
}

void DelayedTweenEffect::Step() {
    if (!m_delayStart) return;
    m_delayStartTimer += DeltaTime();
    // The test is strict, so even a maximum of 0 waits for the first update that adds time.
    if (m_delayStartTimer > m_delayStartTimerMax) {
        StartSequence();
        m_delayStart = false;
    }
}

void ObjPunchPosition::RunTween() {
    MotionTween::Punch(GetNode(), MotionTween::Property::Position, Flat(m_hitPunchPosition),
                       Looping(m_hitPunchTransitionTime, m_delayBetweenPunches, m_loopOption));
}

void ObjPunchPosition::SetDisabled(bool, bool, bool punchPosition) {
    if (punchPosition) {
        MotionTween::Punch(GetNode(), MotionTween::Property::Position, Flat(m_hitPunchPosition),
                           {.m_Time = m_hitPunchTransitionTime});
    }
}

void ObjShakeRotation::RunTween() {
    MotionTween::ShakeRotation(GetNode(), m_shakeRotation.z, Looping(m_time, m_delayBetween, m_loopOption));
}

void ObjShakeRotation::SetDisabled(bool, bool shakeRotation) {
    if (shakeRotation) MotionTween::ShakeRotation(GetNode(), m_shakeRotation.z, {.m_Time = m_time});
}

}  // namespace crownlane
