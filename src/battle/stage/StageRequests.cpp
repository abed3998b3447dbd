/*
 * Exchanges a stage run's start and end with the server. REQ_StartStage sends the chosen stage,
 * RES_StartStage stores what the server grants for the run, and AddStageEndKeys later reports the
 * run from the battle manager's tally and that grant. The start count ties them together: it goes
 * out with the start, is replaced by the reply, and goes out again at the end.
 */
#include "battle/field/BattleManager.h"
#include "battle/stage/Achievements.h"
#include "battle/stage/Stage.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/CharacterManager.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

Routine Stage::REQ_StartStage() {
    const auto fillKeys = [this](RequestPacket& keys) {
        const StageStateTable& stage = GetCurStageTable();
        keys.Add("StageIndex", stage.m_Floor)
            .Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("MyLevel", Main::m_CharacterManager->GetCharAverageLevel())
            .Add("MonsterLevel", stage.m_iMonsterLevel)
            .Add("WMTIndex", stage.m_Floor / kStagesPerArea)
            .Add("iSelectedPetIndex", Main::m_UserData->iSelectedPetIndex)
            .Add("isEliteDungeon", m_isEliteDungeon)
            .Add("isEliteNormalDungeon", m_isEliteNormalDungeon);
    };
    return Main::m_PHPServerLayer->Send("startstage", fillKeys, kTimeOut);
}

void Stage::RES_StartStage(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    // On a reply that is not OK the last run's record stays as it is; EnterReady compares
    // m_StartRecordCnt to notice that.
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int startCount = row.Int(1);
        // Designated initializers must follow the order of the struct's fields, hence column 2
        // comes last.
        const ServerStageStartInfo granted{.m_ItemDropCnt = row.Ints(3),
                                           .m_DropCoinCnt = row.Int(4),
                                           .m_ExpValue = row.Int(5),
                                           .m_StageIndex = row.Int(2)};
        // The new balance, not the price: it replaces the ticket count below.
        const std::int64_t tickets = row.Long(6);
        const int boxGauge = row.Int(7);

        m_StageType = StageType::Normal;
        Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        m_OnBoxGauge(boxGauge);
        Main::m_UserData->m_RaidTicketController.SetValue(tickets);
        Main::m_BattleManager->ResetGroupInfo();
        Main::m_BattleManager->SetServerStageStartInfo(granted);
    });
}

void AddStageEndKeys(RequestPacket& keys) {
    const UserInfo& user = Main::m_UserData->m_UserInfo;
    const ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
    // A win earns all that was granted, a loss what the kills brought.
    const ServerStageStartInfo& earned = tally.m_isClear == 1 ? Main::m_BattleManager->m_ServerStageStartInfo : tally;
    // With 500 coins granted and 320 from kills, a win sends 500 and a loss 320. The item drops
    // come from the tally either way.
    keys.Add("MonsterLevel", Main::m_Stage->GetCurStageTable().m_iMonsterLevel)
        .Add("StageStartCnt", user.m_StageStartCnt)
        .Add("CurBattleRating", user.m_BattleRating)
        .Add("ItemDropCnt", tally.CreateItemDropCntStr())
        .Add("DropCoinCnt", earned.m_DropCoinCnt)
        .Add("ExpValue", earned.m_ExpValue)
        .Add("isClear", tally.m_isClear)
        .Add("StageIndex", tally.m_StageIndex);
    // These count on each call, so the keys must be filled once per run. An m_isClear other than 1
    // counts as a loss.
    Count(kStagesFought);
    Count(tally.m_isClear == 1 ? kStagesWon : kStagesLost);
}

Routine PHPServerLayer::REQ_StageClear() {
    const auto fillKeys = [](RequestPacket& keys) {
        const Stage& room = *Main::m_Stage;
        keys.Add("isEliteDungeon", room.m_isEliteDungeon)
            .Add("isEliteNormalDungeon", room.m_isEliteNormalDungeon)
            .Add("WMTIndex", room.GetCurStageTable().m_Floor / kStagesPerArea);
        AddStageEndKeys(keys);
    };
    return Send("stageclear", fillKeys, kTimeOut);
}

}  // namespace crownlane
