#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "templates/stand-ins/PreferenceStore.h"

namespace crownlane {

/// The device's preference store, in the data folder. It sits beside the `SceneList` and is found the same way.
class PlayerPrefs final : public Component {
public:
    static constexpr std::string_view kFileName = "template-preferences.txt";

    /// Null when the scene has none.
    static PreferenceStore* Of(const Scene& scene);

    PreferenceStore& Store() { return *m_Store; }

protected:
    void Awake() override;

private:
    std::optional<PreferenceStore> m_Store;
};

}  // namespace crownlane
