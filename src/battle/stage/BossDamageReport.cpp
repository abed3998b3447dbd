/*
 * Exchanges damage on a shared boss with the server. The report sends the local tally and clears
 * it; the reply lowers the boss on the field to the server's HP and redraws its bars. The
 * SharedBoss passed in supplies the command, the extra keys and the battle slot, so both functions
 * serve different modes.
 */
#include "battle/stage/BossDamageReport.h"

#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/unit/Heron.h"
#include "engine/scene/Time.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/Text.h"
#include "net/Refusals.h"
#include "protocol/ReplyPacket.h"

namespace crownlane {
namespace {

constexpr float kFlaggedRepliesPerNotice = 3;

}  // namespace

Routine BossDamageReport(ServerConnection& connection, const SharedBoss& boss, const BossReportState& state) {
    const std::int64_t lastMessage = state.m_LastMessageTime;
    const ServerConnection::FillKeys modeKeys = boss.m_ModeKeys;
    // Captures copies, so the closure does not depend on the boss or state references staying
    // valid.
    const auto fillKeys = [modeKeys, lastMessage](RequestPacket& keys) {
        if (modeKeys) modeKeys(keys);
        ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
        keys.Add("LastMessageTime", lastMessage).Add("reportAttackPoint", tally.m_ReportAttackValue);
        // The damage from now on goes into the next report.
        tally.m_ReportAttackValue = 0;
        tally.m_PlayStartTime = static_cast<float>(Main::m_BattleManager->GetTime().m_Now);
    };
    return connection.Send(boss.m_Command, fillKeys, kSilent);
}

void TakeBossDamageReport(const ReplyPacket& reply, const SharedBoss& boss, BossReportState& state) {
    if (Refused(reply)) return;
    reply.ForEachRow([&boss, &state](const ReplyRow& row) {
        const std::int64_t server = row.Long(1);
        const bool fallen = row.Long(2) == 1;
        // From 3 the countdown passes 2, 1 and 0 and shows the notice at -1, on the fourth flagged
        // row, before starting again at 3.
        if (fallen && --state.m_ShowDelayTime < 0) {
            state.m_ShowDelayTime = kFlaggedRepliesPerNotice;
            Main::m_RewardTextManager->AddRewardText(ErrorList::GetErrorText(Text::TargetAlreadyFallen));
        }
        Heron* unit = (*Main::m_BattleManager).*boss.m_BossSlot;
        // An empty slot is skipped. So is a server count above the local one, since it may not
        // include the latest local hits and would heal the boss.
        if (!unit || unit->m_CharStateValue.m_CurHP < static_cast<double>(server)) return;
        unit->m_CharStateValue.m_CurHP = static_cast<double>(server);
        unit->UpdateHPBarHeight();
        // The display's bar too, which the boss's hits redraw otherwise: it falls between them.
        Main::m_StageWindowManager->UpdateStageBossHP(unit, true);
    });
}

}  // namespace crownlane
