#include "items/MakingWindow.h"

#include "base/Numbers.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void MakingWindow::AddMaterialItem(int itemIndex, int count) {
    MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(itemIndex);
    if (!item) return;
    item->m_CurCnt = ToInt(static_cast<double>(item->m_CurCnt) + count);
    Main::m_RewardTextManager->AddMITItem(itemIndex, count);
}

}  // namespace crownlane
