#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

/// A clan-list row last seen `ago` seconds before the server's clock.
std::string ClanRow(int index, const std::string& name, int ago, int hideout = -1) {
    return Format("{0}`{1}`2026-01-01`3`250`4`{2}`Boss`{3}&", index, name, ToInt(Main::m_ServerTime) - ago, hideout);
}

/// The veteran is in no clan, and opens the hub's clan list.
/// The veteran starts in a seeded clan, and leaves it first.
constexpr const char* kLeaveSeededClan =
    "login\ntap 31300\ntap 6119\nuntil 5520\ntalk\ntap 5542\ntap 1301\nuntil 5521\n";

Driver& OpenClanList(Driver& driver) {
    driver.Run(kLeaveSeededClan);
    driver.Run("tap 5412\nuntil 5704/1");
    return driver;
}

TEST(ClanList, KeepsTheClansSeenWithinADayAndReusesItsRows) {
    Driver driver({.m_Veteran = true});
    OpenClanList(driver);
    driver.Run("reply getclanlist getclanlist?1&" + ClanRow(7, "Day", 86'400, 3) + ClanRow(8, "Late", 86'401) +
               ClanRow(9, "Now", 0) + "\ntap 5412\nwait 0.2");
    driver.Run("expect 5704/1/ClanName Day\nexpect 5704/2/ClanName Now\ngone 5704/3\nexpect 5704/2/Ranking 2");
    EXPECT_NE(FindPart<Label>(driver.Shown("5704/1"), "HaveCastleName").Text(), "");

    // A row that showed a hideout before shows none for a clan that holds an unknown one.
    driver.Run("reply getclanlist getclanlist?1&" + ClanRow(7, "Day", 0, 99'999) + "\ntap 5412\nwait 0.2");
    EXPECT_EQ(FindPart<Label>(driver.Shown("5704/1"), "HaveCastleName").Text(), "");
    driver.Run("gone 5704/2");

    driver.Run("reply getclanlist getclanlist?-2&\ntap 5412\nwait 0.2\nuntil 5700/Empty\ngone 5704/1");
}

TEST(ClanHub, ClosingTheHubHidesItsTabAndASearchNeedsAText) {
    Driver driver({.m_Veteran = true});
    OpenClanList(driver);
    driver.GetWiretap().TakeRequests();
    driver.Run("tap 5702");
    EXPECT_THAT(driver.GetWiretap().TakeRequests(), testing::Not(testing::Contains(testing::HasSubstr("search"))));
    driver.Run("tap 5401\ngone 5400\ngone 5700\ntap 31300\ntap 6119\nuntil 5521\ngone 5700");
}

}  // namespace
}  // namespace crownlane

namespace crownlane {
namespace {

TEST(ClanApplicants, AnEmptyReplyLeavesNoOldRowsBehind) {
    Driver driver({.m_Veteran = true});
    driver.Run(kLeaveSeededClan);
    driver.Run("tap 5541\ntype 6301 Bell\ntap 6302\nuntil 5520");
    driver.Run("tap 5401\nskip 3800\ntap 31300\ntap 6119\nuntil 5520\ntap 5413\nuntil 6211/3\ngone 6200/Empty");
    driver.Run("reply otheruserinfo otheruserinfo?1&\ntap 5413\nuntil 6200/Empty\ngone 6211/1");
    driver.Run("tap 5411\nuntil 5602/1\nexpect 5602/1/Name Veteran\ngone 5602/2");
}

}  // namespace
}  // namespace crownlane
