#pragma once

#include <array>

#include "wars/siege/SiegeIcon.h"
#include "wars/siege/SiegeMapWindow.h"

namespace crownlane {

class Label;
struct PrivateAzitTable;
struct ReplyPacket;
class ReplyRow;

/// A private hideout's marker on the map: its painting, name, level, owner, and the balloon over the one the player
/// registered for.
struct PrivateAzitIcon : SiegeIcon {
    void SetData(PrivateAzitTable& record);
    void UpdateWindow();
    void ClickBtn();

    PrivateAzitTable* m_pAZT = nullptr;
};

/// The map of the eight private hideouts, with the player's wins of today.
class PrivateAzitMapWindow final : public SiegeMapWindow {
public:
    static constexpr int kIconCount = 8;

    PrivateAzitMapWindow();

    void InitGUI() override;
    void UpdateWindow() override;
    void SetMapFocus(PrivateAzitIcon& icon);

    Routine REQ_getazittableinfo();
    void RES_getazittableinfo(const ReplyPacket& reply);

    std::array<PrivateAzitIcon, kIconCount> m_AzitMapIcons;
    PrivateAzitIcon* m_CurSelectedAzitIcon = nullptr;

private:
    Routine REQ_TableInfo() override { return REQ_getazittableinfo(); }
    void ShowCountdown(const std::string& text) override;
    /// The battle, the player's registration and his wins of today.
    void TakeFirstRow(const ReplyRow& row);

    Label* m_TodayWinCntLabel = nullptr;
};

}  // namespace crownlane
