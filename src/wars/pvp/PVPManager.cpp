/*
 * Carries a PvP battle from the chosen card to the result window. SetEnemyInfo fields the holder's
 * heroes, opens the stage and closes the PvP window; the start and the end are then reported by
 * requests of their own. The chair's index is stored in BattleManager's m_ClientStageStartInfo at
 * the outset and read back from there, with the outcome, for the end report. Accepted replies
 * renew m_StageStartCnt, which the next request sends along.
 */
#include "wars/pvp/PVPManager.h"

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/Char4Infos.h"
#include "tables/data/GameTableManager.h"
#include "wars/pvp/PvPResultWindow.h"
#include "wars/pvp/PvPWindow.h"

namespace crownlane {
namespace {
constexpr int kDuelMap = 15;
}  // namespace

void PVPManager::SetEnemyInfo(const NewPVPCharSlot& card) {
    if (!card.m_UserData) return;
    const FriendData& holder = *card.m_UserData;
    BattleManager& battle = *Main::m_BattleManager;
    battle.m_ClientStageStartInfo.iLevelIndex = card.m_iSlotIndex;
    const Party enemies = ReadShownParty(holder.m_strChar4Infos, holder.m_CurSelectedChar, *Main::m_GameTableManager);
    // Clears the groups before the holder's is set; the other way round would wipe the new one.
    // The stage opens last, when the enemies are in place.
    battle.ResetGroupInfo();
    // The battle shows the holder's name without a rating.
    battle.SetGroupInfo(false, 0, enemies, holder.m_CurPrincessCostumIndex, holder.m_UserName, 0,
                        holder.m_ArtifactState, holder.m_iPetIndex, holder.m_fPetExp);
    OpenPvPStage();
}

void PVPManager::OpenPvPStage() {
    Stage& room = *Main::m_Stage;
    // Set ahead of OpenStage, so the stage already counts as PvP while it opens.
    room.m_StageType = StageType::PVP;
    room.OpenStage({.m_UseMapIndex = kDuelMap, .m_StageName = "PvP"});
    Main::m_PvPWindow->CloseWindow();
}

Routine PVPManager::REQ_StartPVP() {
    return Main::m_PHPServerLayer->Send("startpvp", [](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt);
    });
}

void PVPManager::RES_StartPVP(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    const int startCount = reply.Row().Int(1);
    Main::m_Stage->m_StageType = StageType::PVP;
    Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
    Main::m_PvPWindow->m_LastPvPElapsedTime = 0.01;
    // The start grants nothing, but the battle needs a record of it.
    Main::m_BattleManager->SetServerStageStartInfo({});
}

Routine PVPManager::REQ_EndPVP() {
    const ServerStageStartInfo& played = Main::m_BattleManager->m_ClientStageStartInfo;
    const bool won = played.m_isClear == 1;
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    // Each battle adds to two counters, fought and either won or lost. They are raised before the
    // request goes out and so do not depend on its reply.
    achievements.AddAchievementCnt(kPvPFought, 1);
    achievements.AddAchievementCnt(won ? kPvPWon : kPvPLost, 1);
    return Main::m_PHPServerLayer->Send("endpvp", [won, chair = played.iLevelIndex](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("isWin", won ? 1 : 0)
            .Add("iLevelIndex", chair);
    });
}

void PVPManager::RES_EndPVP(const ReplyPacket& reply) {
    if (!reply.IsOk()) return ShowText("RES_EndPVP " + reply.m_Result);
    const ReplyRow row = reply.Row();
    // Field 4 is the reward, which is only shown, while field 5 below becomes the player's ruby
    // balance.
    const PvPWindowData result{.m_isWin = row.Int(2), .m_iRewardRubyCnt = row.Int(4)};
    const int startCount = row.Int(1);
    const std::int64_t gold = row.Long(3);
    const std::int64_t rubies = row.Long(5);
    UserData& user = *Main::m_UserData;
    user.m_UserInfo.m_StageStartCnt = startCount;
    user.m_JewelController.SetValue(rubies);
    user.m_GoldController.SetValue(gold);
    Main::m_PvPResultWindow->OpenWindow(result);
    Main::m_SFXManager->ActiveBGM(false);
}

}  // namespace crownlane
