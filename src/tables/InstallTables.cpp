/*
 * Creates the roster component, then registers it for the "getcharinven" reply; the server layer
 * must exist by then, as it is dereferenced here.
 */
#include "tables/InstallTables.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void InstallTables(Node& parent) {
    Install(parent, Main::m_CharacterManager, "CharacterManager");
    Main::m_PHPServerLayer->On("getcharinven", *Main::m_CharacterManager, &CharacterManager::RES_GetCharInven);
}

}  // namespace crownlane
