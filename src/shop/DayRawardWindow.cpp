/*
 * Lays the records of m_DRT, in table order, over ten fixed slots before the window is shown; a
 * slot whose place holds no record is hidden.
 */
#include "shop/DayRawardWindow.h"

#include "frame/Main.h"
#include "shop/DayRewardSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kFirstSlotId = 4110;

}  // namespace

void DayRawardWindow::InitGUI() {
    int id = kFirstSlotId;
    // The slots have consecutive ids, 4110 to 4119.
    for (DayRewardSlot*& slot : m_SlotList) slot = &FindNode(id++).Add<DayRewardSlot>();
}

void DayRawardWindow::OpenWindow(int today) {
    UpdateList(today);
    Window::OpenWindow();
}

void DayRawardWindow::UpdateList(int today) {
    int position = 0;
    for (DayRewardSlot* slot : m_SlotList) {
        const DayRewardTable* day = Main::m_GameTableManager->m_DRT.At(position++);
        slot->SetActive(day != nullptr);
        if (day) slot->SetData(*day, today);
    }
}

}  // namespace crownlane
