/*
 * Follows a weekday dungeon from its entry over the start reply and the battle to the end reply
 * and the result window. EnterToday stops at the start request, LoseTheRun at the end request, and
 * the test supplies the reply in between, so each server answer can be varied on its own. The
 * tests on the fixture use one game each; the two that loop over cases build a fresh WeekdayRun
 * for each case, so that no state of an earlier run carries over.
 */
#include <gtest/gtest.h>

#include "battle/hud/AutoWindow.h"
#include "engine/widgets/Toggle.h"
#include "frame/ErrorList.h"
#include "frame/RewardTextManager.h"
#include "lobby/Lobby.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/day/DayDungeonResultWindow.h"
#include "modes/day/DayDungeonWindow.h"
#include "tables/data/DayDungeonRules.h"
#include "tests/battle/Campaign.h"

namespace crownlane {
namespace {

using enum GAMEROOMSTATE;

/// A start reply of that weekday that grants a shard and 100 coins and experience.
std::string StartReply(int day) {
    // The weekday goes in twice, as the stage index 8000 + day and as the day itself:
    // StartReply(4) names stage 8004 and day 4.
    return Format("startdaydungeon?1&`8`{0}`0,0,1,0`100`101`400`{1}`1`990&", 8000 + day, day);
}

constexpr const char* kClearWithoutHero = "daydungeonclear?1&`100`9`0`1,0,0,0,0`0`-1`0`0`0&";

/// The game with today's dungeon a tap away; its party of starters loses unless told otherwise.
struct WeekdayRun : Campaign {
    // These references are bound after the Campaign base is constructed, since bases come before
    // members.
    DayDungeonWindow& m_Window = *Main::m_DayDungeonWindow;
    DayDungeonResultWindow& m_Result = *Main::m_DayDungeonResultWindow;
    UserData& m_User = *Main::m_UserData;

    /// Enters today's dungeon, as the Yes of the price's box does, up to its start request.
    void EnterToday(int day) {
        m_User.m_CurDay = day;
        m_Window.EnterStage();
        m_Game.Play(0.5f);
    }

    bool Requested(std::string_view keys) const { return m_Game.LastRequest().find(keys) != std::string::npos; }

    /// Plays a started run to its end request, which has not been answered yet.
    void LoseTheRun() {
        // The party may fall only once the stage is PLAYING. The ASSERT at the end leaves just
        // this helper and not the calling test, though the test is still marked as failed.
        PlayUntil(PLAYING);
        m_Battle.SetAllDie(true);
        PlayUntil(SHOWLEVELUP);
        m_Game.Play(0.2f);
        ASSERT_TRUE(Requested(R"("select":"daydungeonclear")"));
    }

    void SetRepeats(bool retry, bool advance) {
        for (const auto& [id, on] : {std::pair{4530, retry}, std::pair{4531, advance}}) {
            // The IDs name the nodes around the toggles, so the first toggle below each one is
            // switched.
            Main::m_AutoWindow->FindNode(id).AllBelow<Toggle>().front()->SetOn(on);
        }
    }
};

class DayDungeon : public testing::Test, protected WeekdayRun {};

TEST(DayDungeonRules, EachDayAddsToTheLoginsBase) {
    const struct {
        float m_BaseAttack, m_BaseHP;
        int m_Day;
        float m_Attack, m_HP;
    } cases[] = {{20, 1, 4, 24, 3}, {20, 1, 6, 26, 4}, {2, 1, 0, 2, 1}, {1, 1.5f, 3, 4, 3}};
    for (const auto& c : cases) {
        // Attack grows by 1 a day and hit points by a half: a base of 20 and 1 on day 4 gives 20 +
        // 4 = 24 and 1 + 2 = 3.
        const DayDungeonMultipliers multipliers = DayDungeonMultipliersOf(c.m_BaseAttack, c.m_BaseHP, c.m_Day);
        EXPECT_EQ(multipliers.m_AttackStr, c.m_Attack) << c.m_Day;
        EXPECT_EQ(multipliers.m_HP, c.m_HP) << c.m_Day;
    }
}

TEST_F(DayDungeon, TheDaysRowMonstersAndTitleComeFromTheWeekday) {
    EXPECT_EQ(DayDungeonTitle(3), FormatText(Text::DayDungeonTitle, ErrorList::GetErrorText(Text::Wednesday)));
    // Weekdays run from 0 to 6 with 3 as Wednesday, so 7 has no title.
    EXPECT_EQ(DayDungeonTitle(7), "");
    EnterToday(3);
    EXPECT_TRUE(Requested(R"("StageIndex":"8003")"));
    EXPECT_TRUE(Requested(R"("MonsterLevel":"250")"));
    // The start request is still unanswered here, so the stage's row is filled in before the
    // server agrees.
    const StageStateTable& stage = m_Room.GetCurStageTable();
    EXPECT_EQ(stage.m_iMGT_Index, 1004);
    EXPECT_EQ(stage.m_UseMapIndex, 102);
    EXPECT_EQ(stage.m_StageName, "DayDungeon");
}

TEST_F(DayDungeon, TheMultipliersHoldUntilAStartReplyBringsTheDay) {
    m_User.m_CurDayDungeonDefaultAttackStrMulti = 20;
    m_User.m_CurDayDungeonDefaultHPMulti = 1;
    EXPECT_EQ(m_User.m_CurDayDungeonAttackStrMulti, 20);
    EXPECT_EQ(m_User.m_CurDayDungeonHPMulti, 1);
    EnterToday(2);
    // The client entered on day 2 but the reply says 4, and the reply wins: 20 + 4 = 24 and 1 + 4
    // / 2 = 3.
    m_Game.AnswerLast(StartReply(4));
    EXPECT_EQ(m_User.m_CurDay, 4);
    EXPECT_EQ(m_User.m_CurDayDungeonAttackStrMulti, 24);
    EXPECT_EQ(m_User.m_CurDayDungeonHPMulti, 3);
    EXPECT_EQ(m_User.m_RaidTicketController.GetValue(), 400);
}

TEST(DayDungeonStart, ARefusedFailedOrLateStartHandsNoRecordOver) {
    // In order: a refusal, another result code, a success cut short after the stage index, a
    // success for day 9, which is no weekday, and no answer at all.
    const std::string_view replies[] = {"startdaydungeon?0&", "startdaydungeon?2&", "startdaydungeon?1&`8`8000&",
                                        "startdaydungeon?1&`8`8009`0,0,0,0`1`1`400`9`1`990&", ""};
    for (const std::string_view reply : replies) {
        SCOPED_TRACE(reply);
        WeekdayRun run;
        run.EnterToday(0);
        if (reply.empty()) {
            // Long enough for the client to give up on the request by itself.
            run.m_Game.Play(10.5f);
        } else {
            run.m_Game.AnswerLast(reply);
        }
        run.PlayUntil(NONE);
        run.m_Game.Play(0.2f);
        EXPECT_TRUE(run.m_Game.Shows("fail"));
        EXPECT_EQ(Main::m_Lobby->GetState(), LOBBYSTATE::LOBBY);
        // No start record and no units: the failed start must leave nothing behind that a battle
        // or an end request could use.
        EXPECT_EQ(run.m_Battle.m_StartRecordCnt, 0);
        EXPECT_TRUE(run.m_Battle.m_UnitList.empty());
        EXPECT_TRUE(run.m_Window.m_isVisible);
        EXPECT_FALSE(run.Requested("daydungeonclear"));
    }
}

TEST_F(DayDungeon, ADefeatReportsTheKillsAndAnEndOtherThanOneOpensNoResult) {
    EnterToday(0);
    m_Game.AnswerLast(StartReply(0));
    // The party falls as soon as the fight begins, so the shard and the coins of the start reply
    // are offered but not reported as gained.
    LoseTheRun();
    EXPECT_TRUE(
        Requested(R"("ItemDropCnt":"0,0,0,0","DropCoinCnt":"0","ExpValue":"0","isClear":"0","StageIndex":"8000")"));
    m_Game.AnswerLast("daydungeonclear?3&");
    EXPECT_TRUE(m_Game.Shows("RES_DayDungeonClear 3"));
    EXPECT_FALSE(m_Result.m_isVisible);
}

TEST_F(DayDungeon, AFoundHeroIsShownBeforeTheResult) {
    EnterToday(0);
    m_Game.AnswerLast(StartReply(0));
    LoseTheRun();
    m_Game.AnswerLast("daydungeonclear?1&`100`9`0`1,0,0,0,0`1`5`77`3`0&");
    // The hero joins the inventory under the unique index 77 from the reply at once, while the
    // result waits until the hero has been shown.
    EXPECT_TRUE(Main::m_CharacterManager->FindInvenChar(77));
    EXPECT_FALSE(m_Result.m_isVisible);
    m_Game.Play(3.5f);
    EXPECT_TRUE(m_Result.m_isVisible);
    EXPECT_EQ(Main::m_UserData->m_GoldController.GetValue(), 100);
}

TEST_F(DayDungeon, TheGainsRiseAboveTheResultWhileItIsOpen) {
    EnterToday(0);
    m_Game.AnswerLast(StartReply(0));
    LoseTheRun();
    m_Game.AnswerLast(kClearWithoutHero);
    ASSERT_TRUE(m_Result.m_isVisible);
    Main::m_RewardTextManager->AddRewardText("Gained");
    EXPECT_TRUE(m_Game.Shows("Gained"));
    // The node of the reward texts itself is moved below the result's "Gains" node, and has to
    // leave it again when 9036 is pressed.
    const Node& texts = Main::m_RewardTextManager->FindNode(7301);
    EXPECT_EQ(texts.Parent()->Name(), "Gains");
    m_Game.Click(9036);
    EXPECT_NE(texts.Parent()->Name(), "Gains");
}

TEST(DayDungeonResult, TheRepeatTogglesRetryAfterOneAndAHalfSecondsButNeverAdvance) {
    // The run repeats if retry is on, or if advance is on and the run was lost. So advance alone
    // repeats the first case and not the second, which was won.
    const struct {
        bool m_Won, m_Retry, m_Advance, m_Retries;
    } cases[] = {
        {false, false, true, true}, {true, false, true, false}, {true, true, true, true}, {false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Won << c.m_Retry << c.m_Advance);
        WeekdayRun run;
        run.SetRepeats(c.m_Retry, c.m_Advance);
        run.EnterToday(0);
        run.m_Game.AnswerLast(StartReply(0));
        run.LoseTheRun();
        // The run is lost in each case; the outcome is overwritten after the end request and
        // before its reply, which is when the result window opens.
        run.m_Battle.m_ClientStageStartInfo.m_isClear = c.m_Won;
        run.m_Game.AnswerLast(kClearWithoutHero);
        ASSERT_TRUE(run.m_Result.m_isVisible);
        // The two stretches lie on either side of the 1.5 seconds: still open at 1.2, decided at
        // 1.8.
        run.m_Game.Play(1.2f);
        EXPECT_TRUE(run.m_Result.m_isVisible);
        run.m_Game.Play(0.6f);
        EXPECT_EQ(run.m_Result.m_isVisible, !c.m_Retries);
        EXPECT_EQ(run.Requested(R"("select":"startdaydungeon")"), c.m_Retries);
    }
}

TEST_F(DayDungeon, ADayWithoutARowIsRefused) {
    m_User.m_CurDay = 7;
    m_Window.ClickStartDayDungeon();
    m_Game.Play(0.2f);
    EXPECT_TRUE(m_Game.Shows("fail"));
    EXPECT_FALSE(Main::m_DeckWindowManager->m_isVisible);
}

}  // namespace
}  // namespace crownlane
