#pragma once

#include <vector>

#include "wars/siege/SiegeInfoWindow.h"

namespace crownlane {

struct PrivateAzitTable;

/// A row of the players registered for a private hideout.
using AzitBattleRegUserListSlot = SiegeEntrantSlot;

/// One private hideout: its holder, prices and reward and the players registered to attack it, where the player
/// registers alone and attacks.
class PrivateAzitInfoWindow final : public SiegeInfoWindow {
public:
    PrivateAzitInfoWindow();

    void OpenWindow(PrivateAzitTable& hideout);

    PrivateAzitTable* m_pCurAZT = nullptr;
    /// The registered players.
    std::vector<SiegeEntrant>& m_UserList = m_EntrantList;

private:
    using SiegeInfoWindow::OpenWindow;

    /// The hideout the player registered for.
    int LocalResultTarget() const override;
};

}  // namespace crownlane
