#pragma once

#include <string>

#include "templates/SingleInstance.h"

namespace crownlane {

/// Loads a scene by way of a loading scene, which it shows for at least `m_loadDelay` seconds. Only the first one made
/// is kept.
class SceneController final : public SingleInstance<SceneController> {
public:
    /// With no loading scene named, the next scene is only remembered.
    void LoadLevel(std::string name);
    void LoadNextScene();

    std::string m_previousScene;
    std::string m_nextScene;
    std::string m_loadingSceneName;
    float m_loadDelay = 1;
    float m_loadDelayTimer = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace crownlane
