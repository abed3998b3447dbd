#pragma once

#include <array>

#include "wars/siege/SiegeIcon.h"
#include "wars/siege/SiegeMapWindow.h"

namespace crownlane {

struct AzitTable;
struct ReplyPacket;

/// A hideout's marker on the map: its painting, name, level, owner, and the balloon over the one the clan registered
/// for.
struct AzitIcon : SiegeIcon {
    void SetData(AzitTable& record);
    void UpdateWindow();
    void ClickBtn();

    AzitTable* m_pAZT = nullptr;
};

/// The map of the seven clan hideouts.
class AzitMapWindow final : public SiegeMapWindow {
public:
    static constexpr int kIconCount = 7;

    AzitMapWindow();

    void InitGUI() override;
    /// Shows the hideouts' tutorial talk once.
    void OpenWindow() override;
    void UpdateWindow() override;
    void SetMapFocus(AzitIcon& icon);

    Routine REQ_getazittableinfo();
    void RES_getazittableinfo(const ReplyPacket& reply);

    std::array<AzitIcon, kIconCount> m_AzitMapIcons;
    AzitIcon* m_CurSelectedAzitIcon = nullptr;

private:
    Routine REQ_TableInfo() override { return REQ_getazittableinfo(); }
    void ShowCountdown(const std::string& text) override;
};

}  // namespace crownlane
