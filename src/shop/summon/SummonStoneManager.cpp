/*
 * Writes the stone counts from the server's comma-separated text into the shared table records,
 * then redraws the portal from them.
 */
#include "shop/summon/SummonStoneManager.h"

#include "base/Parse.h"
#include "frame/Main.h"
#include "shop/summon/SummonWindowManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void SummonStoneManager::LoadStatString(std::string_view state) {
    int index = 0;
    for (const std::string_view element : Split(state, ',')) {
        SummonStoneTable* stone = Main::m_GameTableManager->Find_SUT_Table(index++);
        // An element that does not parse leaves its count as it was.
        if (stone) stone->m_CurCnt = ParseInt(element).value_or(stone->m_CurCnt);
    }
    Main::m_SummonWindowManager->UpdateWindow();
}

}  // namespace crownlane
