/*
 * Settles a finished climb with the server. The request reports how far the climb got and how it
 * was given up, from what the tower window holds at that time. The reply updates the standing and
 * the user's balances first and then opens the result window with the gains.
 */
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "items/MaterialItemManager.h"
#include "modes/tower/TestTowerResultWindow.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

Routine TestTowerWindow::REQ_endtesttower() {
    return Main::m_PHPServerLayer->Send("endtesttower", [this](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        const float started = Main::m_BattleManager->m_ClientStageStartInfo.m_PlayStartTime;
        // AttackPoint carries the floors cleared in this climb, not the best of the day. Code is 0
        // while no floor record is held.
        keys.Add("PremiumRevival", m_isPremiumRevival)
            .Add("StageStartCnt", user.m_UserInfo.m_StageStartCnt)
            .Add("iSelectedPetIndex", user.iSelectedPetIndex)
            .Add("AttackPoint", m_CurTestTowerFloor)
            .Add("Code", m_CurTST ? m_CurTST->m_iCode : 0)
            .Add("PlayTime", ToInt(GetTime().m_Now - started));
    });
}

void TestTowerWindow::RES_endtesttower(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // The whole row is read before anything is stored, so a field that throws leaves the user data
    // untouched.
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    const int rank = row.Count(2);
    const std::int64_t floors = row.Long(3);
    const std::int64_t rubies = row.Long(4);
    const std::int64_t enchantStones = row.Long(5);
    const std::int64_t gold = row.Long(6);
    const TowerGains gains{.m_RuneStones = row.Count(7), .m_EnchantStones = row.Count(8), .m_Gold = row.Count(9)};

    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_StageStartCnt = startCount;
    m_TestTowerBossData.m_iCurRanking = rank;
    m_TestTowerBossData.m_AttackPoint = floors;
    // Rune stones arrive only as a gain and are added to the stock: 40 held and 5 gained make 45.
    // Rubies, enchant stones and gold arrive as full balances and overwrite the old ones below, so
    // their gains must not be added as well.
    if (MaterialItemTable* pieces = Main::m_GameTableManager->Find_MIT_Table(MaterialItemTable::kRunePiece)) {
        pieces->m_CurCnt = ToInt(static_cast<double>(pieces->m_CurCnt) + gains.m_RuneStones);
        Main::m_MaterialItemManager->UpdateTotalMITCnt();
    }
    user.m_JewelController.SetValue(rubies);
    user.m_EnchantStoneController.SetValue(enchantStones);
    user.m_GoldController.SetValue(gold);
    Main::m_TestTowerResultWindow->OpenWindow(m_TestTowerBossData, gains);
}

}  // namespace crownlane
