#pragma once

#include <vector>

#include "wars/siege/SiegeInfoWindow.h"

namespace crownlane {

struct AzitTable;

/// A row of the clans registered for a hideout.
using AzitBattleRegClanListSlot = SiegeEntrantSlot;

/// One clan hideout: its holder, prices and bonuses and the clans registered to attack it, where a master or
/// co-master registers his clan and its members attack, or practise on its boss.
class AzitInfoWindow final : public SiegeInfoWindow {
public:
    AzitInfoWindow();

    void OpenWindow(AzitTable& hideout);

    AzitTable* m_pCurAZT = nullptr;
    /// The registered clans.
    std::vector<SiegeEntrant>& m_ClanList = m_EntrantList;

private:
    using SiegeInfoWindow::OpenWindow;

    /// The hideout the clan registered for.
    int LocalResultTarget() const override;
};

}  // namespace crownlane
