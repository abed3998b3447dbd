#pragma once

#include <vector>

#include "wars/siege/SiegeInfoWindow.h"

namespace crownlane {

struct ServerBattleTable;

/// A row of the clans of all servers registered for a throne.
using ServerBattleRegClanListSlot = SiegeEntrantSlot;

/// One throne: its holder with his server, its rewards and prices, and the clans of all servers registered for it.
/// A master or co-master registers his clan for rubies, paid to the game server once the throne's server accepts.
class ServerBattleInfoWindow final : public SiegeInfoWindow {
public:
    static constexpr int kRegPrice = 300;

    ServerBattleInfoWindow();

    void InitGUI() override;
    void OpenWindow(ServerBattleTable& target);
    /// Whether the player's clan, of the player's server, is among the throne's registered clans.
    bool isExistReg() const;

    Routine REQ_comsumeserverbattleregruby();
    Routine REQ_getserverbattlereward(int AttackAzitIndex, int ClanIndex);
    Routine REQ_endserverbattle();
    void RES_comsumeserverbattleregruby(const ReplyPacket& reply);
    void RES_getserverbattlereward(const ReplyPacket& reply);
    void RES_endserverbattle(const ReplyPacket& reply);

    ServerBattleTable* m_pCurAZT = nullptr;
    /// The registered clans.
    std::vector<SiegeEntrant>& m_ClanList = m_EntrantList;

private:
    using SiegeInfoWindow::OpenWindow;

    void DrawTarget(const SiegeTarget& target) override;
    void AddInfoKeys(RequestPacket& keys) const override;
    void AddRegisterKeys(RequestPacket& keys, int target, int clan) const override;
    void TakeRegistration(const ReplyPacket& reply) override;
    void AddStartKeys(RequestPacket& keys, int target, int clan) const override;
    void AddReportKeys(RequestPacket& keys) const override;
    void AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const override;
    void TakeEnd(const AzitResultInfo& result) override;

    Label* m_ServerRewardLabel = nullptr;
};

}  // namespace crownlane
