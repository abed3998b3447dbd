/*
 * Checks the hideouts a player fights for alone: who counts as owner, how the map and detail
 * windows take the server's replies, and what the result window says. The fixture logs in before
 * each test, and the tests then pass hand-written replies to the windows' RES_ methods. Those
 * write into the game tables and the player's clan record as well as the labels, so both are
 * compared. Outgoing requests are read from the driver's wiretap, which is emptied by reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"
#include "wars/siege/PrivateAzitInfoWindow.h"
#include "wars/siege/PrivateAzitMapWindow.h"
#include "wars/siege/PrivateAzitResultWindow.h"
#include "wars/siege/PrivateAzitRules.h"

namespace crownlane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The colour in which the map and the detail list write the player's own name.
constexpr Color kOwn{255, 255, 0};

// The match is exact and minds case: with the nickname Hazel, the owner "hazel" is somebody else.
TEST(PrivateAzitRules, TheOwnerIsThePlayerByUserIdOrNickname) {
    const UserInfo me{.m_NickName = "Hazel", .m_ID = "u-17"};
    const struct {
        std::string_view m_Owner;
        bool m_Own;
    } cases[] = {{"u-17", true}, {"Hazel", true}, {"hazel", false}, {"Rowan", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(IsOwnPrivateAzit(c.m_Owner, me), c.m_Own) << c.m_Owner;
    // An empty owner means nobody, even for a default UserInfo, where a bare comparison of two
    // empty strings could match.
    EXPECT_FALSE(IsOwnPrivateAzit("", UserInfo{}));
}

class PrivateAzitTest : public testing::Test {
protected:
    void SetUp() override { m_Driver.Run("login\nwait 2"); }

    /// The requests of that command since the last look.
    std::vector<std::string> Sent(std::string_view command) {
        std::vector<std::string> sent;
        // Taking the requests empties the wiretap, so those of other commands are dropped too and
        // a second call does not find the same ones again.
        for (const std::string& request : m_Driver.GetWiretap().TakeRequests()) {
            // The quotes around the name make the whole command match, not a longer one that
            // merely contains it.
            if (request.find(Format(R"("select":"{0}")", command)) != std::string::npos) sent.push_back(request);
        }
        return sent;
    }

    // Members are built in the order they are declared, so the driver has to stand before m_User,
    // which reads Main::m_UserData while it is being set up.
    Driver m_Driver{{.m_Veteran = true}};
    UserData& m_User = *Main::m_UserData;
};

TEST_F(PrivateAzitTest, TheTableReplySetsOwnersRegistrationAndWinsEvenOutsideAClan) {
    PrivateAzitMapWindow& map = *Main::m_PrivateAzitMapWindow;
    // Being in no clan must not matter here, unlike in the clan siege, where such a player's
    // registration is left untouched by the reply.
    m_User.m_UserInfo.m_MyClanIndex = kNoClan;
    m_User.m_UserInfo.m_NickName = "Hazel";
    map.OpenWindow();

    // Battle 5 is registering and the player registered for hideout 2. Hideout 99 has no record and is skipped.
    map.RES_getazittableinfo(
        *ReplyPacket::Parse("getprivateazittableinfo?1&0`5`2026-12-29 20:00:00`2026-12-29 21:00:00`5`2`3&"
                            "0`4`Hazel&1`-1`&2`9`Rowan&99`3`Far&"));
    EXPECT_EQ(map.m_AzitBattleUniqueIndex, 5);
    EXPECT_EQ(map.m_NextAzitBattleEndTime - map.m_NextAzitBattleTime, 3600);
    EXPECT_EQ(m_User.m_MyClanData.m_CurRegPrivateAzitBattleUniqueIndex, 5);
    EXPECT_EQ(m_User.m_MyClanData.m_CurRegAttackPrivateAzitIndex, 2);
    EXPECT_EQ(map.FindNode(12203).Get<Label>()->Text(), FormatText(Text::WinsToday, 3));
    EXPECT_EQ(Main::m_GameTableManager->Find_PAZ_Table(2)->m_OwnerUserIndex, 9);

    // A reference to the map's icons, so it also shows what the second reply below changes.
    const auto& icons = map.m_AzitMapIcons;
    EXPECT_EQ(icons[0].m_OwnerClanNameLabel->GetColor(), kOwn);
    EXPECT_EQ(icons[2].m_OwnerClanNameLabel->Text(), "Rowan");
    EXPECT_NE(icons[2].m_OwnerClanNameLabel->GetColor(), kOwn);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i].m_BallonTipRoot->IsActive(), i == 2) << i;
    EXPECT_EQ(icons[2].m_ClanStateLabel->Text(), ErrorList::GetErrorText(Text::AttackPlanned));

    // In battle, the registered hideout's balloon goes once it has an owner.
    map.RES_getazittableinfo(
        *ReplyPacket::Parse("getprivateazittableinfo?1&1`5`2026-12-29 20:00:00`2026-12-29 21:00:00`5`2`3&2`9`Rowan&"));
    EXPECT_FALSE(icons[2].m_BallonTipRoot->IsActive());
}

TEST_F(PrivateAzitTest, TheDetailShowsAThousandTimesThePriceItChecksAndPutsThePlayerFirst) {
    PrivateAzitInfoWindow& detail = *Main::m_PrivateAzitInfoWindow;
    PrivateAzitTable& hideout = *Main::m_GameTableManager->Find_PAZ_Table(0);
    // Both prices come from the level record of the hideout's monster, not from the hideout's own
    // record.
    const CharLevelTable& level = *Main::m_GameTableManager->Find_LVT_Table(hideout.m_AzitMonsterLevel);
    const std::string& me = m_User.m_UserInfo.m_ID;
    detail.OpenWindow(hideout);
    detail.RES_getazitinfo(
        *ReplyPacket::Parse(Format("getprivateazitinfo?1&0`0`2026-12-29 20:00:00`2026-12-29 21:00:00`-1``2`&"
                                   "7`{0}`Me`Ours`1`0`900`1000&8`other`Rowan``3`2`250`1000&",
                                   me)));

    // The price that is checked is the raw table value; the label shows it times 1000. The factor
    // is 1000LL so that the product is worked out in 64 bits.
    EXPECT_EQ(detail.m_iRegPrice, level.m_iNextLevelNeedExp);
    EXPECT_EQ(detail.m_iAttackPrice, 0);
    EXPECT_EQ(detail.FindNode(12309).Get<Label>()->Text(), Format("{0:N0}", 1000LL * level.m_iNextLevelNeedExp));
    EXPECT_EQ(detail.FindNode(12310).Get<Label>()->Text(), Format("{0:N0}", 1000LL * level.m_iOneBattleGetGold));
    EXPECT_EQ(detail.FindNode(12308).Get<Label>()->Text(), Format("{0:N0}", hideout.m_RewardRuby));

    ASSERT_EQ(detail.m_SlotList.size(), 2u);
    const AzitBattleRegUserListSlot& own = detail.m_SlotList[0];
    const AzitBattleRegUserListSlot& other = detail.m_SlotList[1];
    // Rows are ordered by node name. The player's own is 00000 whatever his boss has left; the
    // other's 250 of 1000 is 25% and gives 09925.
    EXPECT_EQ(own.m_Node->Name(), "00000");
    EXPECT_EQ(own.m_ClanNameLabel->GetColor(), kOwn);
    EXPECT_EQ(other.m_Node->Name(), "09925");
    EXPECT_NE(other.m_ClanNameLabel->GetColor(), kOwn);
    // Wins, then attacks, then how far the boss fell.
    EXPECT_EQ(other.m_ClanMasterNickName->Text(), "2");
    EXPECT_EQ(other.m_ClanMemberCntLabel->Text(), "3");
    EXPECT_EQ(other.m_ConquerPercentLabel->Text(), "75%");
    EXPECT_EQ(other.m_LeftHPLabel->Text(), "750 / 1,000");

    // The player registers alone: short of the checked price he is stopped, at it the request goes with no clan.
    Sent("regprivateazitattack");
    m_User.m_GoldController.SetValue(detail.m_iRegPrice - 1);
    detail.ClickRegBtn();
    // Run throws when an expected text is missing; the wrapper turns that into a plain test
    // failure.
    EXPECT_NO_THROW(m_Driver.Run("expect 7301 @125"));
    EXPECT_TRUE(Sent("regprivateazitattack").empty());
    m_User.m_GoldController.SetValue(detail.m_iRegPrice);
    detail.ClickRegBtn();
    m_Driver.Play(0.5);
    const std::vector<std::string> sent = Sent("regprivateazitattack");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], HasSubstr(R"("AttackAzitIndex":"0")"));
    EXPECT_THAT(sent[0], Not(HasSubstr("ClanIndex")));
}

TEST_F(PrivateAzitTest, AnEndForAnotherHideoutCountsTheStartAndShowsTheLocalResult) {
    PrivateAzitInfoWindow& detail = *Main::m_PrivateAzitInfoWindow;
    m_User.m_MyClanData.m_CurRegAttackPrivateAzitIndex = 3;
    const int starts = m_User.m_UserInfo.m_StageStartCnt;
    // Code 4 brings no figures, so the result takes the registered hideout 3 as its target and
    // counts as not conquered, while the start is still used up.
    detail.RES_endazit(*ReplyPacket::Parse("endprivateazit?4&"));
    EXPECT_NO_THROW(m_Driver.Run("expect 7301 @20598"));
    EXPECT_EQ(m_User.m_UserInfo.m_StageStartCnt, starts + 1);
    EXPECT_TRUE(Main::m_PrivateAzitResultWindow->m_isVisible);
    EXPECT_EQ(detail.m_AzitResultInfo.iAttackAzitIndex, 3);
    EXPECT_EQ(detail.m_AzitResultInfo.iIsMyConqure, 0);
}

TEST_F(PrivateAzitTest, TheResultSaysWhetherThisBattleTookTheHideoutAlsoWhenBothBossesFell) {
    PrivateAzitResultWindow& result = *Main::m_PrivateAzitResultWindow;
    // Both results have the boss at 0 and the full 1000 points, so the text can depend on nothing
    // but iIsMyConqure; hit points alone would not tell them apart.
    result.OpenWindow({.iLeftHP = 0, .iMaxHP = 1000, .iAttackAzitIndex = 0, .iIsMyConqure = 1, .iAttackPoint = 1000});
    EXPECT_NO_THROW(m_Driver.Run("expect 12405 @177"));
    result.OpenWindow({.iLeftHP = 0, .iMaxHP = 1000, .iAttackAzitIndex = 0, .iIsMyConqure = 0, .iAttackPoint = 1000});
    EXPECT_NO_THROW(m_Driver.Run(Format("expect 12405 @{0}", Text::HideoutNotTaken)));
}

}  // namespace
}  // namespace crownlane
