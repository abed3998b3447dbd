#pragma once

#include <array>
#include <functional>

#include "engine/scene/Routine.h"
#include "frame/Window.h"

namespace crownlane {

class Toggle;

/// The tab that the collection opens on; the value is the tab's position.
enum class CollectionWindowOpenType { None = -1, Hero = 0, Equip, Weapon, Pet, Rune, Trophy };

/// The collection: the hero album, the equipment album and the trophies, each a tab. The weapon, pet and rune tabs
/// only move the highlight.
class CollectionWindow : public Window {
public:
    static constexpr int kTabCount = 6;

    CollectionWindow() : Window("CollectionWindow") {}

    void InitGUI() override;
    /// Opens on no tab, so the albums stay as they were.
    void OpenWindow() override { OpenWindow(CollectionWindowOpenType::None); }
    /// The first opening of a run shows the equipment tab, whatever was asked, and runs it again a second later.
    void OpenWindow(CollectionWindowOpenType openType);
    void CloseWindow() override;
    /// Only the close button closes the hub; the back key closes the album in it.
    void GoBack() override {}
    void ClickBrambleward();
    void ClickEquipCollection();
    void ClickTrophyCollection();
    void FirstOpen();

    /// What the trophy tab opens. The tab stays disabled while none is given.
    void SetTrophyList(std::function<void(bool open)> openOrClose);

    std::array<Toggle*, kTabCount> m_TabToggles{};
    bool m_bFirstOpen = true;

private:
    Routine RunFirstOpenLater();
    void CloseTrophyList() const;

    std::function<void(bool open)> m_TrophyList;
};

}  // namespace crownlane
