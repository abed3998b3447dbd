#pragma once

#include <cstdint>
#include <string>

#include "net/ServerConnection.h"

namespace crownlane {

class BattleManager;
class Heron;

/// What a window of a shared boss keeps of the reports for the whole run.
struct BossReportState {
    /// Sent with each report; nothing sets it.
    std::int64_t m_LastMessageTime = 0;
    /// Counts down the replies that say the boss has fallen, so that only every fourth shows it.
    float m_ShowDelayTime = 3;
};

/// One boss whose hit points the players share: how its battle reports and takes the server's count.
struct SharedBoss {
    std::string m_Command;
    /// Adds the mode's keys, which go after the user id.
    ServerConnection::FillKeys m_ModeKeys;
    Heron* BattleManager::*m_BossSlot;
};

/// Sends the damage dealt since the last report, without the loading panel, and starts the next tally. A lost report
/// is not sent again, and its damage is lost to the server.
Routine BossDamageReport(ServerConnection& connection, const SharedBoss& boss, const BossReportState& state);

/// Takes the server's hit points: the boss on the field is lowered to them, never raised.
void TakeBossDamageReport(const ReplyPacket& reply, const SharedBoss& boss, BossReportState& state);

}  // namespace crownlane
