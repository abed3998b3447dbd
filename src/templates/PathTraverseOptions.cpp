/*
 * Sends an object along the path points on its own node, after a random wait or on request. The
 * update counts the wait only while no run is marked as started, and the tween's messages report
 * the start and end of a run. The end handler then chooses between stopping, destroying the object
 * and getting ready for another run.
 */
#include "templates/PathTraverseOptions.h"

#include "base/Random.h"
#include "engine/scene/Node.h"
#include "templates/stand-ins/MotionTweens.h"

namespace crownlane {

void PathTraverseOptions::Awake() {
    m_originalPos = GetNode().Position();
    m_originalRotation = GetNode().Rotation();
    Handle("PathingStarted", [this] { PathingStarted(); });
    Handle("PathingEnded", [this] { PathingEnded(); });
}

void PathTraverseOptions::GenerateRandomWaitTime() {
    m_randomGenWaitTime = GetRandom().Range(m_possiblePathWaitTimeMin, m_possiblePathWaitTimeMax);
}

void PathTraverseOptions::Update() {
    if (m_pathingStarted) return;
    m_waitTimer += DeltaTime();
    if (m_waitTimer > m_randomGenWaitTime && m_traversePath) StartRun(m_traverseSpeed);
}

void PathTraverseOptions::StartRun(float seconds) {
    const auto* path = GetNode().Get<PathPoints>();
    // Leaves the run unmarked, so the update tries again on the next frame.
    if (!path || path->m_Points.empty()) return;
    // The run counts as started from the moment it is asked for, so that the next frame does not ask again.
    m_pathingStarted = true;
    MotionTween::MoveAlong(GetNode(), path->m_Points, m_orientToPath,
                           {.m_Time = seconds,
                            .m_Ease = Ease::InOutSine,
                            .m_Repeat = LoopMode(m_loopOption),
                            .m_OnStart = "PathingStarted",
                            .m_OnComplete = "PathingEnded"});
}

void PathTraverseOptions::PathingEnded() {
    // Going back to the start also clears `m_traversePath`, so no new run begins by itself until
    // that is set again.
    if (m_positionAtBeginningOnPathEnd) PositionAtStart();
    // Stopping takes precedence over destroying when both are set.
    if (m_stopOnPathEnd) {
        m_traversePath = false;
        return;
    }
    if (m_destroyOnPathEnd) return Kill();
    m_pathingStarted = false;
    GenerateRandomWaitTime();
    Tween::StopAll(GetNode());
}

void PathTraverseOptions::PositionAtStart() {
    Tween::StopAll(GetNode());
    GenerateRandomWaitTime();
    GetNode().SetPosition(m_originalPos);
    GetNode().SetRotation(m_originalRotation);
    m_waitTimer = 0;
    m_traversePath = false;
    m_pathingStarted = false;
}

void PathTraverseOptions::Kill() { GetNode().Destroy(); }

void PathTraverseOptions::RepathWithSpeed(float seconds, bool stopAllTweensFirst) {
    if (stopAllTweensFirst) Tween::StopAll(GetNode());
    // Skips the wait and does not look at `m_traversePath`. The number is the duration of the run,
    // so a larger one moves the object more slowly.
    StartRun(seconds);
}

}  // namespace crownlane
