/*
 * Claims the single instance at creation, loads the sound flags from the preference store, and on
 * each update tracks the held pointer and answers the back key. Setters, loading and update do
 * nothing on an object that is not the instance, so a duplicate cannot change the stored flags. A
 * changed flag is kept in memory and written to the store at once; without a store only the memory
 * copy changes.
 */
#include "templates/ConstantObj.h"

#include "engine/draw/Camera.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"
#include "templates/SceneController.h"
#include "templates/stand-ins/Physics.h"
#include "templates/stand-ins/PlayerPrefs.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane {
namespace {

constexpr std::string_view kMusicKey = "Music";
constexpr std::string_view kEffectsKey = "Effects";

void Store(const Scene& scene, std::string_view key, bool on) {
    if (PreferenceStore* store = PlayerPrefs::Of(scene)) store->SetInt(key, on ? 1 : 0);
}

}  // namespace

void ConstantObj::Awake() {
    if (!Claim()) return;
    // The wipe has to precede the load, which then finds no flags and takes both as on.
    if (m_deleteStoredPrefs) {
        if (PreferenceStore* store = PlayerPrefs::Of(GetScene())) store->DeleteAll();
    }
    LoadConstants();
}

void ConstantObj::SetPlayerCanMove(bool canMove) {
    if (IsInstance()) m_playerCanMove = canMove;
}

void ConstantObj::SetMusicEnabled(bool enabled) {
    if (!IsInstance()) return;
    m_musicEnabled = enabled;
    Store(GetScene(), kMusicKey, enabled);
}

void ConstantObj::SetEffectsEnabled(bool enabled) {
    if (!IsInstance()) return;
    m_effectsEnabled = enabled;
    Store(GetScene(), kEffectsKey, enabled);
}

void ConstantObj::LoadConstants() {
    if (!IsInstance()) return;
    // The device id is read on the first load only, the flags on every one.
    if (m_init) {
        // The enciphered preference store that took key texts here has no user, so it is not kept.
        m_uniqueID = GetPorts().m_Device.UniqueId();
        m_init = false;
    }
    const PreferenceStore* store = PlayerPrefs::Of(GetScene());
    m_musicEnabled = !store || store->GetInt(kMusicKey, 1) != 0;
    m_effectsEnabled = !store || store->GetInt(kEffectsKey, 1) != 0;
}

void ConstantObj::Update() {
    if (!IsInstance()) return;
    const InputState& input = GetScene().GetInput();
    const Camera* camera = Physics::MainCamera(GetScene());
    if (camera && input.m_Held) {
        // The y axis is flipped for the screen point: on a screen 600 high, a pointer y of 100
        // becomes 500.
        m_mousePosScreenToWorldPos =
            Physics::ScreenToWorldPoint(*camera, {input.m_Pointer.x, GetScene().ScreenSize().y - input.m_Pointer.y, 0});
    }
    if (!input.m_BackKey) return;
    SceneList* scenes = SceneList::Of(GetScene());
    // The back key quits from the menu and leads to the menu from elsewhere.
    if (scenes && scenes->LoadedName() == kMenuScene) {
        scenes->Quit();
    } else if (SceneController::Instance) {
        SceneController::Instance->LoadLevel(std::string(kMenuScene));
    }
}

}  // namespace crownlane
