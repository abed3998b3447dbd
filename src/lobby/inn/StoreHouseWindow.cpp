/*
 * Shows the heroes that are put away, using the shared hero browser with a filter for stored ones.
 */
#include "lobby/inn/StoreHouseWindow.h"

#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "growth/CharCardInfoSlot.h"
#include "lobby/inn/INNWindowManager.h"

namespace crownlane {
namespace {

constexpr int kListId = 11305;
constexpr int kDetailsId = 11309;

}  // namespace

void StoreHouseWindow::InitGUI() { InitBrowser(kListId, kDetailsId, InnCharListSlotOpenType::StoreHouse, IsStored); }

void StoreHouseWindow::OpenWindow() {
    m_ClickSortBtn = true;
    // Starts with no hero in the detail panel, so none is left over from the last visit.
    UpdateCharInfo(nullptr);
    UnFocusAllSlot();
    UpdateCharList();
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::INN);
}

void StoreHouseWindow::CloseWindow() {
    m_CharCardInfoSlot->CloseWindow();
    Main::m_OptionWindow->SaveAutoToggles();
    // Heroes may have gone back to the inn while this window was open.
    Main::m_INNWindowManager->UpdateCharList();
    Window::CloseWindow();
}

}  // namespace crownlane
