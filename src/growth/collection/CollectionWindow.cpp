/*
 * Switches between the hero album, the equipment album and the trophies, which are shown one at a
 * time. The albums are windows of their own, reached through `Main`, while the trophies are a
 * function given from outside that is called with true to open and false to close. A tab's handler
 * closes the other two before it opens its own. `InitGUI` must come before the first opening,
 * which uses the toggles.
 */
#include "growth/collection/CollectionWindow.h"

#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "growth/collection/CharListWindow.h"
#include "items/equip/EquipListWindow.h"

namespace crownlane {

namespace {

constexpr int kFirstTabId = 15210;
constexpr float kFirstOpenDelay = 1;

}  // namespace

void CollectionWindow::InitGUI() {
    // A tab's id follows its position, which is also its enum value: the trophy tab, 5, has the id
    // 15215.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab] = &Find<Toggle>(kFirstTabId + tab);
    Handle("ClickBrambleward", [this] { ClickBrambleward(); });
    Handle("ClickEquipCollection", [this] { ClickEquipCollection(); });
    Handle("ClickTrophyCollection", [this] { ClickTrophyCollection(); });
    // These tabs have nothing to show yet, so a press only moves the highlight.
    for (const char* inert : {"ClickWeaponCollection", "ClickPetCollection", "ClickRuneCollection"})
        Handle(inert, [] {});
    // Enabled once the achievements list is given.
    m_TabToggles[static_cast<int>(CollectionWindowOpenType::Trophy)]->SetEnabled(m_TrophyList != nullptr);
}

void CollectionWindow::SetTrophyList(std::function<void(bool open)> openOrClose) {
    m_TrophyList = std::move(openOrClose);
    // Before the window has bound its widgets, `InitGUI` enables the tab.
    if (Toggle* tab = m_TabToggles[static_cast<int>(CollectionWindowOpenType::Trophy)])
        tab->SetEnabled(m_TrophyList != nullptr);
}

void CollectionWindow::OpenWindow(CollectionWindowOpenType openType) {
    Window::OpenWindow();
    // `exchange` returns the old value and clears the flag in one step, so later openings keep the
    // tab that was asked for.
    if (std::exchange(m_bFirstOpen, false)) {
        openType = CollectionWindowOpenType::Equip;
        Start("FirstOpen", RunFirstOpenLater());
    }
    // `None` is -1 and matches no position, so all the tabs are switched off.
    for (int tab = 0; tab < kTabCount; ++tab) m_TabToggles[tab]->SetOn(tab == static_cast<int>(openType));
    switch (openType) {
        case CollectionWindowOpenType::Hero: return ClickBrambleward();
        case CollectionWindowOpenType::Equip: return ClickEquipCollection();
        case CollectionWindowOpenType::Trophy: return ClickTrophyCollection();
        // `None` and the tabs without content end here and leave the albums alone.
        default: return;
    }
}

Routine CollectionWindow::RunFirstOpenLater() {
    co_await Seconds(kFirstOpenDelay);
    // The player may have closed the collection during the wait; opening the album then would show
    // it without its hub.
    if (m_isVisible) FirstOpen();
}

void CollectionWindow::FirstOpen() { ClickEquipCollection(); }

void CollectionWindow::CloseWindow() {
    // Which tab is open is not tracked, so all three are told to close.
    Main::m_CharListWindow->CloseWindow();
    Main::m_EquipListWindow->CloseWindow();
    CloseTrophyList();
    Window::CloseWindow();
}

void CollectionWindow::ClickBrambleward() {
    Main::m_EquipListWindow->CloseWindow();
    CloseTrophyList();
    Main::m_CharListWindow->OpenWindow();
}

void CollectionWindow::ClickEquipCollection() {
    Main::m_CharListWindow->CloseWindow();
    CloseTrophyList();
    Main::m_EquipListWindow->OpenWindow();
}

void CollectionWindow::ClickTrophyCollection() {
    Main::m_CharListWindow->CloseWindow();
    Main::m_EquipListWindow->CloseWindow();
    // `OpenWindow` can ask for this tab even while its toggle is disabled, so the function may
    // still be empty here.
    if (m_TrophyList) m_TrophyList(true);
}

// Calling an empty `std::function` throws, hence the test.
void CollectionWindow::CloseTrophyList() const {
    if (m_TrophyList) m_TrophyList(false);
}

}  // namespace crownlane
