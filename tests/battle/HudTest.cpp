/*
 * Plays real battles through a scripted game and checks what the battle screen shows and does:
 * skill buttons, pause, health flash, boss gauge, result window and auto settings.
 * MeetTheFirstWave brings a test into a running fight, while EndAndAnswer carries one to its end
 * and hands in the result reply under test. Widgets are looked up by id in the stage window. Mana
 * is read and written straight in the manager the battle uses, so a test can set a price and see
 * what a cast left over.
 */
#include <gtest/gtest.h>

#include "battle/field/BattleMPManager.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/HudIds.h"
#include "battle/hud/IngameSkillSlot.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/PrincessSkillSlot.h"
#include "battle/hud/StageResultWindow.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/unit/Heron.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/RewardTextManager.h"
#include "tests/battle/Campaign.h"

namespace crownlane {
namespace {

using namespace HudId;
using enum GAMEROOMSTATE;

class Hud : public testing::Test, protected Campaign {
protected:
    Heron& Hero(int place) const { return *m_Battle.m_UnitList[place]; }
    bool IsShown(int id) const { return m_Display.FindNode(id).IsShown(); }

    /// Plays stage 1-2 by hand, until the knight has a foe in reach.
    void MeetTheFirstWave() {
        // Floors count from zero, so 1 is stage 1-2.
        Open(Floor(1));
        // On auto, the knight could cast by himself and spend the mana or start the cooldown
        // before a test clicks.
        m_Battle.m_AutoSkill[0] = false;
        PlayUntil(PLAYING);
        while (!m_Battle.SerchTarget(SearchTargetType::Near, Hero(0), false)) m_Game.Play(kFrameSeconds);
    }

    // Two requests are answered here: the start of the stage, then its result. The second after
    // SHOWLEVELUP lets the result request go out first; without it AnswerLast would not meet the
    // request that the reply belongs to.
    void EndAndAnswer(std::string_view reply) {
        Enter(Floor(1));
        m_Game.AnswerLast("startstage?1&`8`1`2,0,1,0`100`101`49`990&");
        PlayUntil(SHOWLEVELUP);
        m_Game.Play(1);
        m_Game.AnswerLast(reply);
    }

    StageWindowManager& m_Display = *Main::m_StageWindowManager;
    float& m_Mana = Main::m_BattleMPManager->m_CurMP[0];
};

TEST_F(Hud, ASkillMayBeHalfAPointShortAndThenCoolsDown) {
    MeetTheFirstWave();
    const float price = Hero(0).m_CharStateValue.m_CurSkillNeedMP;
    const auto castsWith = [&](float mana) {
        m_Mana = mana;
        // Cleared before each click, so that a cast from an earlier call is not taken for a new
        // one.
        Hero(0).m_UseSkillOn = false;
        m_Display.Find<IngameSkillSlot>(kFirstAllySkill).ClickBtn();
        return Hero(0).m_UseSkillOn;
    };
    EXPECT_FALSE(castsWith(price - 0.6f));
    EXPECT_TRUE(castsWith(price - 0.5f));
    // The missing half point is forgiven: mana stops at 0 and does not go to -0.5.
    EXPECT_EQ(m_Mana, 0);
    // The full price is there, so only the cooldown can refuse this click. A refused click costs
    // nothing.
    EXPECT_FALSE(castsWith(price));
    EXPECT_EQ(m_Mana, price);
}

TEST_F(Hud, APrincessSkillIsFreeAndCoolsDownFromItsCast) {
    MeetTheFirstWave();
    // One second of effect and three of cooldown, chosen apart so that the checks below can tell
    // from which moment the cooldown runs.
    const PrincessSkillTable guard{
        .m_SkillType = 2, .m_SkillTime = 1, .m_CoolTime = 3, .m_SkillIconFileName = "skill_guard"};
    auto& slot = m_Display.Find<PrincessSkillSlot>(kFirstAllyPrincessSkill);
    slot.Init(true, 0, &guard);
    const float mana = m_Mana;
    m_Game.Click(kFirstAllyPrincessSkill);
    EXPECT_TRUE(m_Battle.GetArtifactGodMode(Hero(0)));
    // Not an exact match, since mana may flow in meanwhile; a price paid would show as a drop.
    EXPECT_GE(m_Mana, mana);
    m_Game.Play(1);
    EXPECT_FALSE(m_Battle.GetArtifactGodMode(Hero(0)));
    // This makes 2.6 seconds since the cast, and the next step 3.0. A cooldown counted from the
    // end of the effect would last until 4.
    m_Game.Play(1.6f);
    EXPECT_EQ(slot.GetState(), PrincessSkillSlotState::CoolTime);
    m_Game.Play(0.4f);
    EXPECT_EQ(slot.GetState(), PrincessSkillSlotState::Enable);
}

TEST_F(Hud, APauseStopsTimeAndGivesTheChosenSpeedBack) {
    MeetTheFirstWave();
    // Doubles the speed, so that continuing has to restore 2 and not merely the normal 1.
    m_Game.Click(kSpeed);
    Main::m_RewardTextManager->AddRewardText("Frost Nova");
    m_Game.Play(0.1f);
    m_Game.Click(kPause);
    EXPECT_EQ(m_Game.GetScene().GetTime().m_Scale, 0);
    EXPECT_FALSE(m_Game.Shows("Frost Nova")) << "a text of the fight, which would stand still over the pause window";
    Main::m_PauseWindow->ClickContinue();
    EXPECT_EQ(m_Game.GetScene().GetTime().m_Scale, 2);
}

TEST_F(Hud, AFlashThatWasCutShortDoesNotBlockTheNext) {
    MeetTheFirstWave();
    // The current health is left as it is and becomes a tiny share of the raised default, which
    // calls up the warning without waiting for hits.
    Hero(3).m_CharStateValue.m_BuffDefaultHP *= 1000;
    m_Game.Play(1.2f);
    EXPECT_TRUE(IsShown(kLowHealthFlash));
    // Takes the flash down midway. If it still counted as running, the second one below would
    // never start.
    m_Display.HideStageIntro();
    EXPECT_FALSE(IsShown(kLowHealthFlash));
    m_Game.Play(1.2f);
    EXPECT_TRUE(IsShown(kLowHealthFlash));
}

TEST_F(Hud, NothingIsShownOfWhatHasNoValueYet) {
    MeetTheFirstWave();
    // Emptied first, so that the full gauge read below can only come from the update.
    m_Display.Find<Gauge>(kBossGauge).SetValue(0);
    m_Display.UpdateStageBossHP(&Hero(3), false);
    EXPECT_EQ(m_Display.Find<Gauge>(kBossGauge).Value(), 1);

    m_Room.m_StageType = StageType::AvgDPSBattle;
    // With a count of zero there is nothing to average over, so the label has to read 0 although 5
    // is passed in.
    m_Battle.m_iAvgCnt = 0;
    m_Display.UpdateRaidDamageLabel(5);
    EXPECT_EQ(m_Display.Find<Label>(kRaidDamage).Text(), "AvgDPS 0");

    const MaterialMixTable overdressed{.m_PrincessSkillList = {0, 1, 2, 3, 4, 5}};
    m_Display.InitEnemyPrincessSkill(&overdressed);
    EXPECT_TRUE(m_Display.FindNode(kFirstEnemyPrincessSkill + 3).IsActive());
    // No recipe means no skills: the slots filled just before must be switched off, not left over
    // from the last enemy.
    m_Display.InitEnemyPrincessSkill(nullptr);
    EXPECT_FALSE(m_Display.FindNode(kFirstEnemyPrincessSkill).IsActive());
}

TEST_F(Hud, ARefusedResultPaysNothing) {
    // Taken before the battle, so the comparison at the end also covers anything the fight itself
    // might have paid.
    const int experience = Main::m_CharacterManager->m_MYChars[0]->m_CurExp;
    EndAndAnswer("stageclear?0&");
    EXPECT_TRUE(m_Game.Shows("RES_StageClear 0"));
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
    EXPECT_EQ(Main::m_CharacterManager->m_MYChars[0]->m_CurExp, experience);
}

TEST_F(Hud, AHeroThatWasWonIsShownBeforeTheResult) {
    EndAndAnswer("stageclear?1&`100`9`8006`1,0,0,0,0`0`5`77`1`0`0`-1`0&");
    // The new hero, number 77 in the reply, is owned as soon as the reply is in; only the result
    // window waits for the showing.
    EXPECT_TRUE(Main::m_CharacterManager->FindInvenChar(77));
    EXPECT_FALSE(Main::m_StageResultWindow->m_isVisible);
    m_Game.Play(3.5f);
    EXPECT_TRUE(Main::m_StageResultWindow->m_isVisible);
}

TEST_F(Hud, TheHighestStageOfAResultLeavesRoomForANextOne) {
    // The third value is the largest int. It is kept as one less, so that adding one for the next
    // stage cannot overflow.
    EndAndAnswer("stageclear?1&`100`9`2147483647`1,0,0,0,0`0`-1`0`0`0`0`-1`0&");
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex, std::numeric_limits<int>::max() - 1);
}

TEST_F(Hud, UnsavedAutoSettingsAreDropped) {
    const std::string saved = "1,0,0;0,1,0,0;1,0,1,0.5;0,0,0,1;1,1,1,0;1,1,1,0.25;1,1,1,1;1,1,1,1;1,1,1,1;0,1,0,0.75;";
    AutoWindow& settings = *Main::m_AutoWindow;
    settings.LoadServerSetting(saved);
    settings.OpenWindow();
    settings.ClickSaveBtn();
    // Saving without a change sends no request.
    EXPECT_EQ(m_Game.PostCount(), 0u);
    m_Game.Click(4520);
    // Code 0 refuses the change. The window keeps the altered settings until it closes, and
    // closing brings back the saved ones.
    m_Game.AnswerLast("changeautostate?0&");
    EXPECT_NE(settings.GetCurStateString(), saved);
    settings.CloseWindow();
    EXPECT_EQ(settings.GetCurStateString(), saved);
}

}  // namespace
}  // namespace crownlane
