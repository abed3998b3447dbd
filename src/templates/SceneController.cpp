/*
 * Switches scenes in two loads: `LoadLevel` remembers the target and loads the loading scene;
 * while that scene is the loaded one, `Update` counts time and then loads the target.
 */
#include "templates/SceneController.h"

#include "engine/scene/Node.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane {

void SceneController::Awake() { Claim(); }

void SceneController::LoadLevel(std::string name) {
    if (!IsInstance()) return;
    m_nextScene = std::move(name);
    m_loadDelayTimer = 0;
    if (m_loadingSceneName.empty()) return;
    SceneList* scenes = SceneList::Of(GetScene());
    if (!scenes) return;
    m_previousScene = scenes->LoadedName();
    scenes->Load(m_loadingSceneName);
}

void SceneController::Update() {
    if (!IsInstance()) return;
    const SceneList* scenes = SceneList::Of(GetScene());
    if (!scenes || m_loadingSceneName.empty() || scenes->LoadedName() != m_loadingSceneName) return;
    m_loadDelayTimer += DeltaTime();
    // The test is strict: with a delay of 1 and steps of 0.5, the load comes on the third frame,
    // at 1.5.
    if (m_loadDelayTimer > m_loadDelay) LoadNextScene();
}

void SceneController::LoadNextScene() {
    m_loadDelayTimer = 0;
    if (m_nextScene.empty()) return;
    if (SceneList* scenes = SceneList::Of(GetScene())) scenes->Load(m_nextScene);
}

}  // namespace crownlane
