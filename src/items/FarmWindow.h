#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "tables/data/LobbyRules.h"

namespace crownlane {

struct FarmTable;
struct ReplyPacket;

struct FarmSlot {
    /// Null for an empty plot.
    const FarmTable* m_pCurFarmTable = nullptr;
    /// Seconds that the plant had grown at `m_LastCheckTime`, by the device's clock.
    double m_PlatingTime = 0;
    double m_LastCheckTime = 0;
    int m_RewardGold = 0;
};

/// The farm's plots, as the server reported them.
class FarmWindow : public Component {
public:
    Routine REQ_getfarminfo();
    void RES_getfarminfo(const ReplyPacket& reply);

    std::array<FarmSlot, kFarmPlotCount> m_FarmSlots;
};

}  // namespace crownlane
