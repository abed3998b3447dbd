/*
 * Summons heroes through the driver and compares the client's state before and after a fresh
 * login. The client applies summons, sales and locks as they happen, and the login loads
 * everything anew from the server, so a difference between the two shows up.
 */
#include <gtest/gtest.h>

#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

/// The roster, the balances and the stones, as the client has them.
auto Holdings() {
    // Keyed by the hero's unique index, so two rosters compare equal whatever their order.
    std::map<int, std::tuple<int, int, CharInvenData::Options>> heroes;
    for (const HeroPtr& hero : Main::m_CharacterManager->m_CharInven) {
        heroes[hero->m_UniqueIndex] = {hero->m_CharIndex, hero->m_CurGrade, hero->m_BuffIndex};
    }
    const UserData& data = *Main::m_UserData;
    std::vector<std::int64_t> amounts{data.m_GoldController.GetValue(), data.m_JewelController.GetValue(),
                                      data.m_7GradeFixGaugeValue};
    for (const SummonStoneTable& stone : Main::m_GameTableManager->m_SUT) amounts.push_back(stone.m_CurCnt);
    return std::pair(heroes, amounts);
}

TEST(Summon, AFreshLoginAgreesAfterRepeatedAndAutomaticallySoldSummons) {
    Driver driver({.m_Veteran = true});
    driver.Run("login\ntap 6101\ntalk\ntap 9613\ntap 9623\ntap 9620\ntap 12503\ntap 9601");
    const size_t heroes = Main::m_CharacterManager->m_CharInven.size();

    driver.Run("tap 6188\ntap 1807\ntap 1804\ntap 1803\nwait 14\nback\nback\nwait 2");
    // The gauge's value serves as the number of summons. The roster must grow by ten fewer,
    // because ten heroes were sold automatically: 12 summons would add 2.
    const int summons = Main::m_UserData->m_7GradeFixGaugeValue;
    EXPECT_GE(summons, 12);
    EXPECT_EQ(Main::m_CharacterManager->m_CharInven.size(), heroes + summons - 10);

    const auto shown = Holdings();
    driver.Run("restart\nlogin");
    EXPECT_EQ(Holdings(), shown);
}

TEST(Summon, TheOptionLocksAFineHeroBeforeItCanBeSoldAutomatically) {
    Driver driver({.m_Veteran = true});
    // An element's summons are of grade 5 at least.
    driver.Run("login\ntap 6105\ntap 5320\ntap 5301");
    const size_t heroes = Main::m_CharacterManager->m_CharInven.size();
    driver.Run("tap 6188\ntap 1824\ntap 1807\ntap 1804\ntap 1803\nwait 16\nback\nback\nwait 2\nrestart\nlogin");

    const auto& roster = Main::m_CharacterManager->m_CharInven;
    // Makes sure that the loop below has more than ten new heroes to check; with none it would
    // pass without testing anything. New heroes are expected at the end of the roster, from the
    // old size on.
    ASSERT_GT(roster.size(), heroes + 10);
    for (size_t i = heroes; i < roster.size(); ++i) EXPECT_EQ(roster[i]->m_isLock, CharInvenData::kLocked) << i;
}

}  // namespace
}  // namespace crownlane
