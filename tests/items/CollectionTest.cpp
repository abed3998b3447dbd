/*
 * Opens the collection hub and its hero, equipment and trophy tabs, and checks which album is
 * visible after each step. The hub's first opening is special: it shows the equipment tab and runs
 * it again about a second later, so several tests wait past that moment or close the hub before
 * it. Others work on the albums directly, changing the shared table records and comparing the
 * album's counts, order and details with them.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "growth/collection/CharListWindow.h"
#include "growth/collection/CollectionWindow.h"
#include "items/common/InLanguage.h"
#include "items/equip/EquipAlbumInfoWindow.h"
#include "items/equip/EquipAlbumSlot.h"
#include "items/equip/EquipListWindow.h"
#include "shop/AchievementListWindow.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

class Collection : public testing::Test {
protected:
    Collection() { m_Driver.Run("login"); }

    GameTableManager& Tables() const { return *Main::m_GameTableManager; }

    Driver m_Driver{{.m_Veteran = true}};
};

TEST_F(Collection, TheFirstOpeningShowsTheEquipmentTabAndRunsItAgainOnlyWhileOpen) {
    CollectionWindow& hub = *Main::m_CollectionWindow;
    hub.OpenWindow(CollectionWindowOpenType::None);
    EXPECT_TRUE(hub.m_TabToggles[1]->IsOn());
    EXPECT_TRUE(Main::m_EquipListWindow->m_isVisible);
    // Moves to the hero album, but the pending rerun brings the equipment album back. The wait of
    // 1.2 outlasts the one second until then.
    hub.ClickBrambleward();
    m_Driver.Run("wait 1.2");
    EXPECT_TRUE(Main::m_EquipListWindow->m_isVisible) << "the rerun a second later";
    EXPECT_FALSE(Main::m_CharListWindow->m_isVisible);

    // With the rerun used up, the same click now holds.
    hub.ClickBrambleward();
    // From the second opening on, None turns every tab off and leaves the visible album as it was.
    hub.OpenWindow(CollectionWindowOpenType::None);
    for (const Toggle* tab : hub.m_TabToggles) EXPECT_FALSE(tab->IsOn());
    EXPECT_TRUE(Main::m_CharListWindow->m_isVisible) << "no tab leaves the albums alone";
    EXPECT_FALSE(Main::m_EquipListWindow->m_isVisible);
    EXPECT_TRUE(hub.m_TabToggles[5]->IsEnabled()) << "the achievements fill the trophy tab";
    hub.ClickTrophyCollection();
    EXPECT_TRUE(Main::m_AchievementListWindow->m_isVisible);
    EXPECT_FALSE(Main::m_CharListWindow->m_isVisible);
    hub.ClickBrambleward();
    EXPECT_FALSE(Main::m_AchievementListWindow->m_isVisible);

    hub.CloseWindow();
    EXPECT_FALSE(Main::m_CharListWindow->m_isVisible);
}

TEST_F(Collection, TheFirstRerunIsSkippedOnceTheHubHasClosed) {
    CollectionWindow& hub = *Main::m_CollectionWindow;
    // Even when the hero tab is asked for, the first opening schedules the equipment rerun.
    // Closing at once has to cancel its effect, or an album would appear without its hub.
    hub.OpenWindow(CollectionWindowOpenType::Hero);
    hub.CloseWindow();
    m_Driver.Run("wait 1.2");
    EXPECT_FALSE(Main::m_EquipListWindow->m_isVisible);
}

TEST_F(Collection, TheTrophyTabOpensWhatTheAchievementsHandOver) {
    CollectionWindow& hub = *Main::m_CollectionWindow;
    std::vector<bool> calls;
    // The callback keeps a reference to the local vector, so it must be taken back with nullptr at
    // the end of the test: the hub lives longer than the vector.
    hub.SetTrophyList([&calls](bool open) { calls.push_back(open); });
    EXPECT_TRUE(hub.m_TabToggles[5]->IsEnabled());
    hub.OpenWindow(CollectionWindowOpenType::Hero);  // the first opening shows the equipment album
    hub.OpenWindow(CollectionWindowOpenType::Trophy);
    EXPECT_FALSE(Main::m_CharListWindow->m_isVisible);
    EXPECT_FALSE(Main::m_EquipListWindow->m_isVisible);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.back());
    hub.ClickBrambleward();
    EXPECT_FALSE(calls.back()) << "another tab closes the trophies";
    hub.SetTrophyList(nullptr);
}

TEST_F(Collection, TheHeroAlbumCountsMetKindsAndSortsByGradeBeforeFamily) {
    int listed = 0, met = 0;
    for (CharTable& kind : Tables().m_CHT) {
        if (kind.m_isMonster) continue;
        ++listed;
        // Marks every third kind as met, over whatever the account had. With 10 kinds that are no
        // monsters, the 3rd, 6th and 9th are met, so the album must count 3 of 10.
        kind.m_InAlbum = listed % 3 == 0;
        met += kind.m_InAlbum;
    }
    CharListWindow& album = *Main::m_CharListWindow;
    album.UpdateList();
    EXPECT_EQ(album.m_MetCount, met);
    EXPECT_EQ(album.m_ListedCount, listed);

    // The lower grade gets a large element and family, the higher grade gets 0 for both. The order
    // only holds if one grade outweighs the two others together.
    const CharTable low{.m_DefaultGrade = 1, .m_Elements = 5, .m_FamilyIndex = 9'999};
    const CharTable high{.m_DefaultGrade = 2, .m_Elements = 0, .m_FamilyIndex = 0};
    EXPECT_LT(CharListWindow::SortPointOf(low), CharListWindow::SortPointOf(high));
    CharInvenData a{.m_SortPoint = 7}, b{.m_SortPoint = 7};
    // Equal points compare as 0, and the smaller point comes first: 7 against 8 gives -1.
    EXPECT_EQ(CharListWindow::ListSort(a, b), 0);
    b.m_SortPoint = 8;
    EXPECT_EQ(CharListWindow::ListSort(a, b), -1);
}

TEST_F(Collection, TheEquipmentAlbumCountsEveryRecipeAndOpensOnlyOwnedOnes) {
    EquipListWindow& album = *Main::m_EquipListWindow;
    album.OpenWindow();
    int owned = 0;
    for (const MaterialMixTable& recipe : Tables().m_MIX) owned += recipe.m_isHave[0];
    EXPECT_EQ(album.m_OwnedCount, owned);
    EXPECT_EQ(album.m_Recipes.size(), Tables().m_MIX.Records().size());
    EXPECT_TRUE(std::ranges::is_sorted(album.m_Recipes, {}, &MaterialMixTable::m_iSortValue));

    // A costume without buffs: its plain name and empty figures.
    MaterialMixTable& suit = *Tables().Find_MIX_Table(188);
    suit.m_BuffInfo.clear();
    suit.m_isHave[0] = false;
    EquipAlbumInfoWindow& info = *Main::m_EquipAlbumInfoWindow;
    // Starts from closed details, so that the check after the first click cannot be met by an
    // earlier opening or fail because of one.
    info.CloseWindow();
    m_Driver.Settle();
    const std::vector<EquipAlbumSlot*> cells = album.GetNode().AllBelow<EquipAlbumSlot>();
    ASSERT_FALSE(cells.empty());
    EquipAlbumSlot* cell = cells.front();
    // Reuses a cell of the album for the costume. The cell is given the address of the table's
    // record, so setting m_isHave later is enough, without a second SetData.
    cell->SetData(&suit, EqipSlotOpenType::EquipAlbum, ArmyType::Knight, -1);
    cell->ClickBtn();
    EXPECT_FALSE(info.m_isVisible) << "a piece not owned opens nothing";
    suit.m_isHave[0] = true;
    cell->ClickBtn();
    ASSERT_TRUE(info.m_isVisible);
    EXPECT_EQ(info.Find<Label>(9921).Text(), InLanguage(suit.m_ItemName));
    EXPECT_EQ(info.Find<Label>(9934).Text(), "");
    album.CloseWindow();
    EXPECT_FALSE(info.m_isVisible) << "closing the album closes its details";
}

}  // namespace
}  // namespace crownlane
