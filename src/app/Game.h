#pragma once

#include "engine/scene/Scene.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

struct Settings;

/// The whole client, assembled and standing before its first frame. Only one can exist at a time.
class Game {
public:
    /// The ports and the settings must outlive it. Throws `TableError` or `LayoutError` when the content is faulty.
    Game(const Ports& ports, const Settings& settings);

    Scene& GetScene() { return m_Scene; }

private:
    GameTableManager m_Tables;
    Scene m_Scene;
};

}  // namespace crownlane
