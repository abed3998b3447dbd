/*
 * Gives the ranked flow what the two damage trials share, and each trial its own score and result
 * window. The current day in the user data selects the stage, and the start reply writes that day
 * anew and gives the boss its huge health. The scores are read from the battle manager when asked
 * for.
 */
#include "modes/ranked/DPSBattleWindow.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/ServerStageStartInfo.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "modes/ranked/RankedResultWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyRow.h"

namespace crownlane {
namespace {

constexpr int kFirstGroup = 1020;
constexpr int kFirstMap = 239;
constexpr int kLevel = 10;
/// More than 30 s of any party can take.
constexpr std::int64_t kBossHP = 10'000'000'000'000;

// Map and monster group move together with the day: day 3 gives map 242 and group 1023, always at
// level 10. The day is not bounded here, so both tables need an entry for each day that can
// arrive.
StageStateTable DayStage(std::string name = "") {
    const int day = Main::m_UserData->m_CurDay;
    return {.m_iMonsterLevel = kLevel,
            .m_UseMapIndex = kFirstMap + day,
            .m_iMGT_Index = kFirstGroup + day,
            .m_StageName = std::move(name)};
}

}  // namespace

void DPSBattleWindow::InitGUI() {
    RankedWindow::InitGUI();
    // The result window is looked up at each call, not now, because the result windows are
    // installed after the trial windows.
    Main::m_Stage->Mode(Member().m_StageType).m_IsResultShown = [this] { return ResultWindow().m_isVisible; };
}

StageStateTable DPSBattleWindow::PreviewStage() const { return DayStage(); }

StageStateTable DPSBattleWindow::BattleStage() const { return DayStage(DeckTitle()); }

ValueController& DPSBattleWindow::Purse() const { return Main::m_UserData->m_JewelController; }

void DPSBattleWindow::TakeStart(const ReplyRow& row, ServerStageStartInfo& record) {
    Main::m_UserData->m_CurDay = row.Int(3);
    record.m_RaidBossMaxHP = kBossHP;
}

void DPSBattleWindow::UpdateExtras() {
    Main::m_StageWindowManager->m_CurDPSLabel->SetText(Format(HudFormat(), BossData().Score()));
}

MaxDPSBattleWindow::MaxDPSBattleWindow() : DPSBattleWindow(StageType::MaxDPSBattle) {}

std::string MaxDPSBattleWindow::ScoreText() const { return Format("{0}", Main::m_BattleManager->m_fMaxDPS); }

RankedResultWindow& MaxDPSBattleWindow::ResultWindow() const { return *Main::m_MaxDPSBattleResultWindow; }

AvgDPSBattleWindow::AvgDPSBattleWindow() : DPSBattleWindow(StageType::AvgDPSBattle) {}

std::string AvgDPSBattleWindow::ScoreText() const {
    const BattleManager& battle = *Main::m_BattleManager;
    // Despite its name, the first field is passed on as the sum of the samples; the division
    // happens in the helper.
    return AverageDPSText(battle.m_fAvgDPS, battle.m_iAvgCnt);
}

RankedResultWindow& AvgDPSBattleWindow::ResultWindow() const { return *Main::m_AvgDPSBattleResultWindow; }

std::string AverageDPSText(double summed, int samples) {
    // A battle that ends in its first second has no sample to divide by.
    return Format("{0}", samples > 0 ? ToLong(summed / samples) : 0);
}

}  // namespace crownlane
