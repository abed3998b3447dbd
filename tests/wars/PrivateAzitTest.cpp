/*
 * Checks the prices and ownership rules of the hideout map, then the map window itself. The rules
 * are plain functions tested on values. The window test logs in through the driver, feeds
 * hand-written server replies to the handler and reads the results from the window, the user data
 * and the game table, which the handler all updates.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"
#include "wars/PrivateAzitMapWindow.h"
#include "wars/PrivateAzitRules.h"

namespace crownlane {
namespace {

// The colour that an owner label takes when the hideout is the player's own.
constexpr Color kOwn{255, 255, 0};

TEST(PrivateAzitRules, LabelsShowAThousandTimesWhatTheClientChecks) {
    // The prices come from columns whose names do not suggest it: 120 is the registration price, 7
    // the battle gold and 3 the attack price. Labels show them times 1000, while the check keeps
    // the plain 120.
    const CharLevelTable level{.m_iNextLevelNeedExp = 120, .m_iMinExp = 7, .m_iOneBattleGetGold = 3};
    const PrivateAzitPrices prices = PricesOf(&level);
    EXPECT_EQ(prices.m_RegCheck, 120);
    EXPECT_EQ(prices.m_Reg, 120'000);
    EXPECT_EQ(prices.m_Attack, 3'000);
    EXPECT_EQ(prices.m_BattleGold, 7'000);
    // Without a level record the price is zero.
    EXPECT_EQ(PricesOf(nullptr).m_Reg, 0);
}

TEST(PrivateAzitRules, TheOwnerIsThePlayerByUserIdOrNickname) {
    const UserInfo me{.m_NickName = "Hazel", .m_ID = "u-17"};
    const struct {
        std::string_view m_Owner;
        bool m_Own;
    } cases[] = {{"u-17", true}, {"Hazel", true}, {"hazel", false}, {"Rowan", false}, {"", false}};
    // The match is exact, so "hazel" is not "Hazel".
    for (const auto& c : cases) EXPECT_EQ(IsOwnPrivateAzit(c.m_Owner, me), c.m_Own) << c.m_Owner;
    // Two empty strings would be equal, so an empty owner has to be ruled out before comparing.
    EXPECT_FALSE(IsOwnPrivateAzit("", UserInfo{}));
}

TEST(PrivateAzitMapWindow, TheTableReplySetsOwnersRegistrationAndWinsEvenOutsideAClan) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\nwait 2");
    PrivateAzitMapWindow& map = *Main::m_PrivateAzitMapWindow;
    UserData& user = *Main::m_UserData;
    // Having no clan must not keep the reply from being applied.
    user.m_UserInfo.m_MyClanIndex = kNoClan;
    user.m_UserInfo.m_NickName = "Hazel";
    map.OpenWindow();

    // Battle 5 is registering and the player registered for hideout 2. Hideout 99 has no record and is skipped.
    map.RES_getazittableinfo(
        *ReplyPacket::Parse("getprivateazittableinfo?1&0`5`2026-12-29 20:00:00`2026-12-29 21:00:00`5`2`3&"
                            "0`4`Hazel&1`-1`&2`9`Rowan&99`3`Far&"));
    // The first block holds the phase, the battle, its start and end, the battle and hideout
    // registered for, and the wins. Each later block is a hideout, its owner's index and the
    // owner's name, with -1 and no name for an unowned one.
    EXPECT_EQ(map.m_AzitBattleUniqueIndex, 5);
    EXPECT_EQ(map.m_NextAzitBattleEndTime - map.m_NextAzitBattleTime, 3600);
    EXPECT_EQ(user.m_MyClanData.m_CurRegPrivateAzitBattleUniqueIndex, 5);
    EXPECT_EQ(user.m_MyClanData.m_CurRegAttackPrivateAzitIndex, 2);
    EXPECT_EQ(map.FindNode(12203).Get<Label>()->Text(), FormatText(Text::WinsToday, 3));
    EXPECT_EQ(Main::m_GameTableManager->Find_PAZ_Table(2)->m_OwnerUserIndex, 9);

    const auto& icons = map.m_AzitMapIcons;
    // Hideout 0 belongs to "Hazel", the nickname set above, so its label takes the own colour.
    EXPECT_EQ(icons[0].m_OwnerClanNameLabel->GetColor(), kOwn);
    EXPECT_EQ(icons[2].m_OwnerClanNameLabel->Text(), "Rowan");
    EXPECT_NE(icons[2].m_OwnerClanNameLabel->GetColor(), kOwn);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons[i].m_BallonTipRoot->IsActive(), i == 2) << i;
    EXPECT_EQ(icons[2].m_ClanStateLabel->Text(), ErrorList::GetErrorText(Text::AttackPlanned));

    // In battle, the registered hideout's balloon goes once it has an owner.
    map.RES_getazittableinfo(
        *ReplyPacket::Parse("getprivateazittableinfo?1&1`5`2026-12-29 20:00:00`2026-12-29 21:00:00`5`2`3&2`9`Rowan&"));
    // Rowan owned hideout 2 in the first reply too; what differs is the phase, now 1 instead of 0.
    EXPECT_FALSE(icons[2].m_BallonTipRoot->IsActive());
}

}  // namespace
}  // namespace crownlane
