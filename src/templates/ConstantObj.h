#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "templates/SingleInstance.h"

namespace crownlane {

/// The settings that live through every scene: sound flags kept as preferences, the device id, the pointer in the
/// world, and the back key of a menu. Only the first one made is kept; later ones destroy their own object.
class ConstantObj final : public SingleInstance<ConstantObj> {
public:
    /// Creation reads the flag, so it is given here.
    explicit ConstantObj(bool deleteStoredPrefs = false) : m_deleteStoredPrefs(deleteStoredPrefs) {}

    static constexpr std::string_view kMenuScene = "MainMenu";

    const std::string& GetUniqueID() const { return m_uniqueID; }
    bool IsConnectedToInternet() const { return m_isConnectedToInternet; }
    void SetPlayerCanMove(bool canMove);
    /// True when asked of any but the instance.
    bool GetPlayerCanMove() const { return !IsInstance() || m_playerCanMove; }
    void SetMusicEnabled(bool enabled);
    void SetEffectsEnabled(bool enabled);
    bool GetMusicEnabled() const { return m_musicEnabled; }
    bool GetEffectsEnabled() const { return m_effectsEnabled; }
    glm::vec3 GetMousePositionScreenToWorldPoint() const { return m_mousePosScreenToWorldPos; }
    void LoadConstants();

    // Kept for scenes that call them; they do nothing.
    void PauseMusic(bool) {}
    void GameOver(bool /*didWin*/, int /*score*/) {}
    void RefreshCheckInternetConnection() {}

    /// Wipes this store alone at creation.
    bool m_deleteStoredPrefs = false;
    bool m_init = true;
    bool m_debug = false;
    std::string m_sceneAfterLoading;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string m_uniqueID;
    bool m_isConnectedToInternet = false;
    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
    bool m_playerCanMove = true;
    glm::vec3 m_mousePosScreenToWorldPos{0};
};

}  // namespace crownlane
