#pragma once

#include <vector>

#include "wars/siege/SiegeInfoWindow.h"

namespace crownlane {

struct Server5WinBattleTable;

/// A row of the players of all servers registered for a square.
using Server5WinBattleRegClanListSlot = SiegeEntrantSlot;

/// One square of the board: its holder with his server, and the players of all servers registered for it. Any
/// player registers for rubies, paid to the game server once the board's server accepts, and attacks from here.
class Server5WinBattleInfoWindow final : public SiegeInfoWindow {
public:
    static constexpr int kRegPrice = 10;

    Server5WinBattleInfoWindow();

    void InitGUI() override;
    void OpenWindow(Server5WinBattleTable& cell);
    /// The attack button: the deck window for the square.
    void OpenDeckWindow() { SiegeInfoWindow::ClickAttackBtn(); }
    /// The deck window's enter button: only a player registered for the square attacks it.
    void ClickAttackBtn();
    /// Whether the player, of his server, is among the square's registered players.
    bool isExistReg() const;

    Routine REQ_comsumeserver5winbattleregruby();
    Routine REQ_getserver5winbattlereward(int AttackAzitIndex);
    void RES_comsumeserverbattleregruby(const ReplyPacket& reply);
    void RES_getserverbattlereward(const ReplyPacket& reply);

    Server5WinBattleTable* m_pCurAZT = nullptr;
    /// The registered players.
    std::vector<SiegeEntrant>& m_ClanList = m_EntrantList;

private:
    using SiegeInfoWindow::OpenWindow;

    bool IsOwn(const SiegeEntrant& entrant) const override;
    void DrawTarget(const SiegeTarget& target) override;
    void AddInfoKeys(RequestPacket& keys) const override;
    void AddRegisterKeys(RequestPacket& keys, int target, int clan) const override;
    void TakeRegistration(const ReplyPacket& reply) override;
    void AddStartKeys(RequestPacket& keys, int target, int clan) const override;
    void AddReportKeys(RequestPacket& keys) const override;
    void AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const override;
    SendOptions EndOptions() const override { return {.m_WithoutUserID = true}; }
    void TakeEnd(const AzitResultInfo& result) override;
};

}  // namespace crownlane
