#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class Toggle;

/// The clan hub: five tabs over one panel, each opening its own sub-panel inside it.
class ClanWindow : public Window {
public:
    enum Tab { kMyClanTab, kMemberTab, kClanListTab, kClanMasterTab, kGuildShopTab, kTabCount };

    ClanWindow() : Window("ClanWindow") {}

    void InitGUI() override;
    /// Chooses which tabs the player may use, from his clan and role as they are now, and opens on his clan.
    void OpenWindow() override;
    /// Hides the hub at once, with every sub-panel in it.
    void CloseWindow() override;

    void ClickMyClanInfo();
    void ClickClanMember();
    void ClickClanList();
    void ClickClanMaster();
    /// Any player may open it, in a clan or not.
    void ClickGuildShop();

private:
    void CloseSubPanels() const;
    void SetTabEnabled(Tab tab, bool enabled) const;

    std::array<Toggle*, kTabCount> m_TabToggles{};
};

}  // namespace crownlane
