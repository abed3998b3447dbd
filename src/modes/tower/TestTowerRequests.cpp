#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "items/MaterialItemManager.h"
#include "modes/tower/TestTowerResultWindow.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TowerRules.h"

namespace crownlane {
namespace {

constexpr int kNoDrop = -1;

}  // namespace

Routine TestTowerWindow::Req_Ranking() { co_await REQ_testtowerranking(); }

Routine TestTowerWindow::REQ_testtowerranking() { return Main::m_PHPServerLayer->Send("testtowerranking"); }

void TestTowerWindow::RES_testtowerranking(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow own = reply.Row();
    TestTowerBossData data = m_TestTowerBossData;
    data.m_AttackCnt = own.Count(0);
    data.m_AttackPoint = own.Long(1);
    data.m_iCurRanking = own.Count(2);
    data.m_iTotalCnt = own.Count(3);
    std::vector<SimpleRankingData> ranking;
    bool isOwnRow = true;
    reply.ForEachRow([&](const ReplyRow& row) {
        if (std::exchange(isOwnRow, false)) return;
        ranking.push_back({.m_Ranking = static_cast<int>(ranking.size()) + 1,
                           .m_UserID = row.Text(0),
                           .m_UserNickName = row.Text(1),
                           .m_Point = row.Long(2)});
    });
    m_TestTowerBossData = data;
    m_RankingList = std::move(ranking);
    UpdateWindow();
}

Routine TestTowerWindow::REQ_starttesttower() {
    return Main::m_PHPServerLayer->Send("starttesttower", [](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt).Add("VerCheck12", "check");
    });
}

void TestTowerWindow::RES_starttesttower(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    const std::int64_t rubies = row.Long(2);

    Main::m_Stage->m_StageType = StageType::TestTower;
    m_CurTestTowerFloor = 0;
    m_isGiveUpAfterFloor = false;
    Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
    Main::m_UserData->m_JewelController.SetValue(rubies);
    BattleManager& battle = *Main::m_BattleManager;
    battle.SetServerStageStartInfo({.m_ItemDropCnt = {kNoDrop, kNoDrop, kNoDrop, 0}});
    battle.ResetGroupInfo();
    OpenNextTestTowerStage();
    CloseWindow();
}

Routine TestTowerWindow::REQ_endtesttower() {
    return Main::m_PHPServerLayer->Send("endtesttower", [this](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        const float started = Main::m_BattleManager->m_ClientStageStartInfo.m_PlayStartTime;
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
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    TestTowerBossData data = m_TestTowerBossData;
    data.m_iCurRanking = row.Count(2);
    data.m_AttackPoint = row.Long(3);
    const std::int64_t rubies = row.Long(4);
    const std::int64_t enchantStones = row.Long(5);
    const std::int64_t gold = row.Long(6);
    const TowerGains gains{.m_RuneStones = row.Count(7), .m_EnchantStones = row.Count(8), .m_Gold = row.Count(9)};

    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_StageStartCnt = startCount;
    m_TestTowerBossData = data;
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
