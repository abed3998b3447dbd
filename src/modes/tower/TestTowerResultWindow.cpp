/*
 * Fills the two windows that close a climb, the give-up window and the result. The give-up window
 * shows the record that TestTowerWindow holds for the current floor, and both of its buttons meet
 * in GiveUp. Depending on the room's state, GiveUp either ends the battle at once or leaves a flag
 * that stops the climb after the floor just won. The result window is opened later, from the reply
 * to the end request.
 */
#include "modes/tower/TestTowerResultWindow.h"

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "modes/tower/TestTowerWindow.h"
#include "net/UserData.h"
#include "tables/data/TowerRules.h"

namespace crownlane {
namespace {

constexpr int kScoreId = 14103;
constexpr int kGainedEnchantStonesId = 14111;
constexpr int kGainedGoldId = 14112;
constexpr int kGainedRuneStonesId = 14113;

constexpr int kEnchantStonesId = 14201;
constexpr int kGoldId = 14202;
constexpr int kRuneStonesId = 14203;
constexpr int kPremiumId = 14204;
constexpr int kPriceId = 14205;
constexpr int kNormalId = 14206;
constexpr int kFloorId = 14207;

}  // namespace

void TestTowerResultWindow::InitGUI() {
    RankedResultWindow::InitGUI();
    m_PointLabel = &Find<Label>(kScoreId);
    m_EnchantStoneLabel = &Find<Label>(kGainedEnchantStonesId);
    m_GoldLabel = &Find<Label>(kGainedGoldId);
    m_RuneStoneLabel = &Find<Label>(kGainedRuneStonesId);
}

void TestTowerResultWindow::OpenWindow(const TestTowerBossData& data, const TowerGains& gains) {
    // The family's window opens first; the tower's own score and gains are written after it.
    RankedResultWindow::OpenWindow(data);
    m_PointLabel->SetText(FormatText(Text::TowerFloor, data.m_AttackPoint));
    // Without a floor record the gains are not written, and their labels keep the text they had.
    if (!Main::m_TestTowerWindow->m_CurTST) return;
    m_EnchantStoneLabel->SetText(Format("{0:N0}", gains.m_EnchantStones));
    m_GoldLabel->SetText(Format("{0:N0}", gains.m_Gold));
    m_RuneStoneLabel->SetText(Format("{0:N0}", gains.m_RuneStones));
}

void TestTowerRevivalWindow::InitGUI() {
    m_EnchantStoneLabel = &Find<Label>(kEnchantStonesId);
    m_GoldLabel = &Find<Label>(kGoldId);
    m_RuneStoneLabel = &Find<Label>(kRuneStonesId);
    m_CurFloorLabel = &Find<Label>(kFloorId);
    m_PremiumRevivalPriceLabel = &Find<Label>(kPriceId);
    Bind(kPremiumId, &TestTowerRevivalWindow::ClickPremiumRevival);
    Bind(kNormalId, &TestTowerRevivalWindow::ClickNormalRevival);
}

void TestTowerRevivalWindow::OpenWindow() {
    // The labels are refreshed first, so that the window opens with the figures of the floor now
    // being played.
    UpdateWindow();
    Window::OpenWindow();
}

void TestTowerRevivalWindow::UpdateWindow() {
    const TestTowerTable* floor = Main::m_TestTowerWindow->m_CurTST;
    // Without a floor record the labels stay as they were.
    if (!floor) return;
    m_EnchantStoneLabel->SetText(Format("{0:N0}", floor->m_iRewardEnchantStone));
    m_GoldLabel->SetText(Format("{0:N0}", floor->m_iRewardGold));
    m_RuneStoneLabel->SetText(Format("{0:N0}", floor->m_iRewardRuneStone));
    // The index counts from 0, so the record with index 6 is shown as floor 7.
    m_CurFloorLabel->SetText(FormatText(Text::TowerCurrentFloor, floor->m_iIndex + 1));
}

void TestTowerRevivalWindow::ClickPremiumRevival() {
    // This only tests the balance and takes nothing from it. The new balance comes with the reply
    // to the end request.
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kPremiumRevivalPrice)) {
        return ShowText(Text::NotEnoughRubies);
    }
    GiveUp(1);
}

void TestTowerRevivalWindow::ClickNormalRevival() { GiveUp(0); }

void TestTowerRevivalWindow::GiveUp(int premium) {
    Stage& room = *Main::m_Stage;
    TestTowerWindow& tower = *Main::m_TestTowerWindow;
    using enum GAMEROOMSTATE;
    // The state is read once, before anything is changed, and both checks below work on that
    // reading.
    const GAMEROOMSTATE state = room.GetState();
    // After a loss the floor has begun again already, and in the other states the end is on its way.
    if (state != READY && state != INTRO && state != PLAYING && state != STAGECLEAR) return;
    // This has to be set before the climb ends, because REQ_endtesttower sends it as
    // PremiumRevival.
    tower.m_isPremiumRevival = premium;
    CloseWindow();
    // A floor that is won counts: the climb ends where the next floor would open.
    if (state == STAGECLEAR) {
        // OpenFloorAfter takes this flag back and answers false instead of opening the next floor.
        // The battle is not stopped here, as the floor is already won.
        tower.m_isGiveUpAfterFloor = true;
        return;
    }
    Main::m_BattleManager->StageEnd();
    // The tower's waves stop on their own once the room has left PLAYING.
    room.SetState(SHOWLEVELUP);
}

}  // namespace crownlane
