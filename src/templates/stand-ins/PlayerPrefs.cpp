/*
 * Opens the preference file on Awake and finds the store again among the root's direct children;
 * Store must not be called before Awake, while the optional is still empty.
 */
#include "templates/stand-ins/PlayerPrefs.h"

#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"

namespace crownlane {

PreferenceStore* PlayerPrefs::Of(const Scene& scene) {
    for (const auto& child : const_cast<Scene&>(scene).Root().Children()) {
        if (auto* prefs = child->Get<PlayerPrefs>()) return &prefs->Store();
    }
    return nullptr;
}

void PlayerPrefs::Awake() { m_Store.emplace(GetPorts().m_Device.DataFolder() / kFileName); }

}  // namespace crownlane
