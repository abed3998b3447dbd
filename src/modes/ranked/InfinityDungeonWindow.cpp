/*
 * Runs the endless waves on one level counter in the boss data: a start sets it to 120, each new
 * wave adds one, and the battle mode reads it as the monster level. The score is the total attack
 * value that the battle has gathered.
 */
#include "modes/ranked/InfinityDungeonWindow.h"

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "modes/ranked/RankedResultWindow.h"
#include "net/UserData.h"

namespace crownlane {
namespace {

constexpr int kTitleText = 20614;
constexpr int kMap = 101;
constexpr int kPreviewGroup = 0;
constexpr int kPreviewLevel = 120;
constexpr int kBattleGroup = 999;
constexpr int kBattleLevel = 90;
/// The waves start one above it.
constexpr int kFirstWaveLevel = 120;

}  // namespace

InfinityDungeonWindow::InfinityDungeonWindow() : RankedWindow(StageType::InfinityDungeon) {}

void InfinityDungeonWindow::InitGUI() {
    RankedWindow::InitGUI();
    BattleMode& battle = Main::m_Stage->Mode(StageType::InfinityDungeon);
    // Both callbacks refer to the member itself, so they see the reset at each start, and the
    // window must outlive them.
    int& level = m_InfinityDungeonBossData.m_iLastKillBossLevel;
    battle.m_MonsterLevel = [&level] { return level; };
    battle.m_OnNewWave = [&level] { ++level; };
}

std::string InfinityDungeonWindow::DeckTitle() const { return ErrorList::GetErrorText(kTitleText); }

StageStateTable InfinityDungeonWindow::PreviewStage() const {
    return {.m_iMonsterLevel = kPreviewLevel, .m_UseMapIndex = kMap, .m_iMGT_Index = kPreviewGroup};
}

// Level 90 here is separate from the wave counter, which begins at 120; changing one leaves the
// other as it is.
StageStateTable InfinityDungeonWindow::BattleStage() const {
    return {.m_iMonsterLevel = kBattleLevel,
            .m_UseMapIndex = kMap,
            .m_iMGT_Index = kBattleGroup,
            .m_StageName = "InfinityDungeon"};
}

ValueController& InfinityDungeonWindow::Purse() const { return Main::m_UserData->m_RaidTicketController; }

void InfinityDungeonWindow::TakeStart(const ReplyRow&, ServerStageStartInfo&) {
    // Reset at each start, or a second battle would go on from the level the last one reached,
    // such as 137 instead of 121 for its first wave.
    m_InfinityDungeonBossData.m_iLastKillBossLevel = kFirstWaveLevel;
}

std::string InfinityDungeonWindow::ScoreText() const {
    return Format("{0}", Main::m_BattleManager->m_ClientStageStartInfo.m_TotalAttackValue);
}

RankedResultWindow& InfinityDungeonWindow::ResultWindow() const { return *Main::m_InfinityDungeonResultWindow; }

}  // namespace crownlane
