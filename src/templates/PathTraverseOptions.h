#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

/// The points of a path that an object can follow, in its parent's space.
class PathPoints final : public Component {
public:
    std::vector<Vec2> m_Points;
};

/// Follows the path of its object's `PathPoints` again and again, waiting a random time before each run.
class PathTraverseOptions final : public Component {
public:
    void GenerateRandomWaitTime();
    void PathingStarted() { m_pathingStarted = true; }
    void PathingEnded();
    void PositionAtStart();
    /// Destroys the object.
    void Kill();
    void RepathWithSpeed(float seconds, bool stopAllTweensFirst);
    void SetTraversePath(bool traverse) { m_traversePath = traverse; }

    bool m_traversePath = true;
    /// The seconds that one run takes.
    float m_traverseSpeed = 10;
    bool m_orientToPath = false;
    float m_lookTime = 0;
    std::string m_loopOption = "loop";
    bool m_pathingStarted = false;
    float m_possiblePathWaitTimeMin = 0;
    float m_possiblePathWaitTimeMax = 0;
    float m_waitTimer = 0;
    float m_randomGenWaitTime = 0;
    bool m_destroyOnPathEnd = false;
    bool m_stopOnPathEnd = false;
    bool m_positionAtBeginningOnPathEnd = false;
    Vec2 m_originalPos{0};
    float m_originalRotation = 0;

protected:
    void Awake() override;
    void OnStart() override { GenerateRandomWaitTime(); }
    void Update() override;

private:
    void StartRun(float seconds);
};

}  // namespace crownlane
