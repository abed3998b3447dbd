#include "shop/summon/SummonManager.h"

#include "frame/Main.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void SummonManager::InitServerData(int stoneGrade, int startTime) {
    m_CurSummonStoneGrade = stoneGrade;
    m_SummonStartTime = startTime;
    m_pCurSUT = Main::m_GameTableManager->Find_SUT_Table(stoneGrade);
    if (m_pCurSUT) m_NeedSummonSecond = m_pCurSUT->m_SummonTimeSecond;
}

}  // namespace crownlane
