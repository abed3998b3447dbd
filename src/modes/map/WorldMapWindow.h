#pragma once

#include <array>
#include <vector>

#include "frame/Window.h"

namespace crownlane {

class Label;
class MapIcon;
class Sprite;
class Toggle;
struct ReplyPacket;

/// The map from which the player picks an area: fourteen regions under each of five difficulty tabs.
/// It shows the cycle, normal or elite, that was chosen before it opened.
class WorldMapWindow : public Window {
public:
    enum Difficulty { kEasy, kNormal, kHard, kHell, kHell2, kDifficultyCount };

    WorldMapWindow() : Window("WorldMapWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    /// Closes the map and returns to the lobby.
    void ClickCloseBtn();
    void GoBack() override { ClickCloseBtn(); }
    /// Redraws the tabs' locks and the area icons.
    void UpdateWindow();
    /// What the elite flag changes, apart from the backgrounds.
    void ShowEliteCycle(bool on);

    void ClickEasy() { SelectTab(kEasy); }
    void ClickNormal() { SelectTab(kNormal); }
    void ClickHard() { SelectTab(kHard); }
    void ClickHell() { SelectTab(kHell); }
    void ClickHell2() { SelectTab(kHell2); }

    /// Opens the stage list of the icon's area.
    void SetMapFocus(const MapIcon& icon);
    /// The map stays where it is when a window over it closes.
    void SetResetFocus() {}
    /// The other modes are entered from the lobby, not from the map.
    void ClickArenaBtn() {}

    void ClickGetEliteClearBtn() { Start(REQ_eliteclearreward()); }
    Routine REQ_eliteclearreward();
    void RES_eliteclearreward(const ReplyPacket& reply);

    /// The tab bar, which the stage list hides.
    Node* m_DiffRoot = nullptr;

private:
    struct Tab {
        Toggle* m_Toggle = nullptr;
        Node* m_Root = nullptr;
        Node* m_LockObj = nullptr;
        Node* m_NormalMapBG = nullptr;
        Node* m_EliteMapBG = nullptr;
    };

    void InitTab(int difficulty);
    void SelectTab(int difficulty);

    std::array<Tab, kDifficultyCount> m_Tabs;
    /// By area.
    std::vector<MapIcon*> m_WorldMapIcons;
    Sprite* m_Sea = nullptr;
    /// The princess, who waits at the area of the next stage.
    Node* m_Traveller = nullptr;
    Node* m_OtherDungeonBtnRoot = nullptr;
    Node* m_EliteEffectObj = nullptr;
    Node* m_EliteClearRewardBtnObj = nullptr;
    Label* m_EliteClearRewardBtnLabel = nullptr;
    /// The tab chosen last.
    int m_EliteClearRewardLevel = kEasy;
};

}  // namespace crownlane
