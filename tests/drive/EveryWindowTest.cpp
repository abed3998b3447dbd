/*
 * Opens the game's windows one at a time over the lobby, checks how each is drawn and tests what
 * the back key does to it. The windows come from the entries registered in EntryBase, while the
 * two tables of names below state which of them the key should close. TryWindow opens, checks and
 * presses, and returns its findings as text; Tidy then brings the lobby back, so that one window's
 * leftovers do not spoil the next. All of this is repeated for each language and screen size, with
 * a new Driver each time.
 */
#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

#include "base/Format.h"
#include "engine/inspect/ScreenCheck.h"
#include "frame/Entry.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/Window.h"
#include "growth/collection/CollectionWindow.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/WorldMapWindow.h"
#include "shop/RewardAds.h"
#include "tables/data/GameTableManager.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

// Gives the name of the object's actual class, since typeid looks through a reference to a
// polymorphic type. The result must be spelled as in the tables of names, so renaming a window's
// class means renaming it there too.
std::string NameOf(const Window& window) {
    // The demangler returns a buffer from malloc, so it must be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, nullptr), &std::free);
    // Falls back to the raw type name if demangling fails. The view points into a buffer that dies
    // with this function, hence the copy on return.
    std::string_view shown = name ? name.get() : typeid(window).name();
    // 11 is the length of "crownlane::".
    if (shown.starts_with("crownlane::")) shown.remove_prefix(11);
    return std::string(shown);
}

/// The windows that the back key closes, from its chain: those it closes in and out of a battle, the tower's revival,
/// and those it closes in the lobby. The ad player is the stand-in of the ad service's own, which closes on the key.
const std::set<std::string, std::less<>> kClosedByBackKey{"RewardAds",
                                                          "CommonRewardWindow",
                                                          "ChatWindow",
                                                          "TipWindow",
                                                          "TicketMakerWindow",
                                                          "SotangResultWindow",
                                                          "SotangWindow",
                                                          "DeckWindowManager",
                                                          "ShopWindow",
                                                          "RuneMakeWindow",
                                                          "CharNoticeWindow",
                                                          "EnchantRuneWindow",
                                                          "RuneSettingWindow",
                                                          "ClanMessageWindow",
                                                          "ChangeClanNoticeWindow",
                                                          "ClanWindow",
                                                          "CharCardWindow",
                                                          "SellSummonStoneWindow",
                                                          "SummonAllResultWindow",
                                                          "SummonWindowManager",
                                                          "CharListWindow",
                                                          "EquipMakingPopUpWindow",
                                                          "RefiningResultWindow",
                                                          "SellMaterialWindow",
                                                          "MaterialInvenWindow",
                                                          "LevelBonusWindow",
                                                          "EquipAlbumInfoWindow",
                                                          "EquipListWindow",
                                                          "EquipWindow",
                                                          "ChangeNickName",
                                                          "OptionWindow",
                                                          "PetExpRuneWindow",
                                                          "PetWindow",
                                                          "MailMessageWindow",
                                                          "MailBoxWindow",
                                                          "PasswordChestWindowManager",
                                                          "PWChestPlayWindow",
                                                          "DayRawardWindow",
                                                          "DayDungeonWindow",
                                                          "TestTowerWindow",
                                                          "InfinityDungeonWindow",
                                                          "LogbridgeWindow",
                                                          "RaidFriendListWindow",
                                                          "DefenseTownWindow",
                                                          "ChangePvPMessageWindow",
                                                          "PvPWindow",
                                                          "AzitInfoWindow",
                                                          "AzitMapWindow",
                                                          "ServerBattleInfoWindow",
                                                          "ServerBattleMapWindow",
                                                          "PrivateAzitInfoWindow",
                                                          "PrivateAzitMapWindow",
                                                          "Server5WinBattleInfoWindow",
                                                          "Server5WinBattleMapWindow",
                                                          "WorldMapWindow",
                                                          "CardGameWindow",
                                                          "TestTowerRevivalWindow",
                                                          "SeedListWindow",
                                                          "FarmWindow",
                                                          "TicketMiningManager",
                                                          "CharEnchantWindow",
                                                          "CharUpGradeWindow",
                                                          "SellCharWindow",
                                                          "EnchantOptionWindow",
                                                          "EnchantCharWindow",
                                                          "EnchantWeaponWindow",
                                                          "SpecialWeaponSettingWindow",
                                                          "StoreHouseWindow",
                                                          "SpecialSummonWindow",
                                                          "QuestWindow",
                                                          "DeckNoticeWindow",
                                                          "DeckMessageWindow",
                                                          "INNWindowManager",
                                                          "ChangeFriendMessageWindow",
                                                          "FriendListWindow",
                                                          "AchievementListWindow",
                                                          "MakingWindow"};

/// The pop-ups that the key closes before the window that holds them, which must be open for that.
const std::map<std::string, const EntryBase*, std::less<>> kHeldBy{
    {"StageListWindow", &Main::m_WorldMapWindow},          {"ExtractRuneWindow", &Main::m_RuneMakeWindow},
    {"RuneResultWindow", &Main::m_RuneMakeWindow},         {"ExtractWeaponWindow", &Main::m_SpecialWeaponSettingWindow},
    {"SearchFriendListWindow", &Main::m_FriendListWindow}, {"OtherFriendListWindow", &Main::m_FriendListWindow}};

// A snapshot: it does not follow windows that open or close later, so callers ask again after each
// change. The pointers are not owned.
std::vector<Window*> OpenWindows() {
    std::vector<Window*> open;
    for (const EntryBase* entry : EntryBase::Filled()) {
        if (entry->IsOpen()) open.push_back(entry->AsWindow());
    }
    return open;
}

/// Dismisses the boxes and closes the windows that the last one left, back to the lobby as it was.
void Tidy(Driver& driver, const std::set<Window*>& before) {
    // Closing a window can bring up a box or reveal another window, so one pass may not be enough.
    // It stops at the first round that closes nothing and ends with no box, and gives up after
    // five.
    for (int round = 0; round < 5; ++round) {
        // One box may follow another, so the flag is read again after a frame has run. "No" is
        // also what declines the quit box that TryWindow can leave behind.
        while (Main::m_MessageBoxManager->isShow) {
            Main::m_MessageBoxManager->ClickNo();
            driver.Frame();
        }
        bool closed = false;
        // Walks a copy of the list, so closing windows inside the loop does not disturb it.
        for (Window* window : OpenWindows()) {
            if (before.contains(window)) continue;
            window->CloseWindow();
            closed = true;
        }
        // Settles before the test below, so that a box raised by the closing is seen and gets
        // another round.
        driver.Settle();
        if (!closed && !Main::m_MessageBoxManager->isShow) return;
    }
}

/// Opens a window as the game does: the pages of the collection inside it, the stage list on an area of the map, and
/// the ad player only while an ad plays.
void Open(Driver& driver, const EntryBase& entry) {
    using Tab = CollectionWindowOpenType;
    // Entries are told apart by their address in Main, not by name or type.
    const std::pair<const EntryBase*, Tab> pages[]{{&Main::m_CharListWindow, Tab::Hero},
                                                   {&Main::m_EquipListWindow, Tab::Equip},
                                                   {&Main::m_AchievementListWindow, Tab::Trophy}};
    for (const auto& [page, tab] : pages) {
        if (&entry != page) continue;
        // The first opening of a run turns to the equipment tab a moment later, whatever was asked.
        Main::m_CollectionWindow->OpenWindow(tab);
        // Lets that delayed turn happen first, so that the second opening has the last word on the
        // tab.
        driver.Play(2);
        return Main::m_CollectionWindow->OpenWindow(tab);
    }
    // The stage list needs an area to show, so it gets a pointer to the first one in the table.
    // The map is opened first because it holds the list.
    if (&entry == &Main::m_StageListWindow) {
        Main::m_WorldMapWindow->OpenWindow();
        return Main::m_StageListWindow->OpenWindow(&*Main::m_GameTableManager->m_WMT.begin());
    }
    if (&entry == &Main::m_RewardAds) return Main::m_RewardAds->ShowRewardAds();
    entry.AsWindow()->OpenWindow();
}

/// Opens one window over the lobby, checks the screen, and presses the back key, which must close the window if the
/// key's chain names it, and otherwise leave it open and ask whether to quit. Tells each thing that went wrong.
std::vector<std::string> TryWindow(Driver& driver, const EntryBase& entry) {
    // The entry must have a window; the test below skips those that have none.
    Window& window = *entry.AsWindow();
    const std::string name = NameOf(window);
    const auto holder = kHeldBy.find(name);
    // A name in either table counts. ExtractRuneWindow, for example, is missing from the back
    // key's list but has a holder, so it is expected to close too.
    const bool closes = kClosedByBackKey.contains(name) || holder != kHeldBy.end();
    std::vector<std::string> faults;
    try {
        // The holder goes through Open as well, so one that needs special handling gets it.
        if (holder != kHeldBy.end()) Open(driver, *holder->second);
        Open(driver, entry);
        driver.Settle();
    } catch (const std::exception& fault) {
        // The exception becomes this window's only finding, and the run goes on with the next one.
        // Whatever was half opened is left to Tidy.
        return {Format("{0}: opening it threw: {1}", name, fault.what())};
    }
    // Ends here, since the key would otherwise act on some other window and the findings would be
    // misleading.
    if (!window.m_isVisible) return {name + ": it did not open"};
    for (const std::string& flaw : CheckScreen(driver.GetScene())) faults.push_back(name + ": " + flaw);
    // Taken before the key is pressed, while the flawed window is still on the screen, and only if
    // a folder was given. A shot that fails is ignored, so that it does not hide the flaws already
    // found.
    if (!faults.empty() && !driver.Options().m_ShotFolder.empty()) {
        try {
            driver.Run("shot " + name + ".png");
        } catch (const StepFailed&) {
        }
    }
    // A window outside the chain lets the key act on whatever it reaches; with nothing else open, that is the quit box.
    const bool reachesQuit = !closes && std::ranges::none_of(OpenWindows(), [](const Window* open) {
        // Looks at all open windows, because one that the key does close, lying beneath this one,
        // would take the press and no quit box would come. The answer has to be worked out before
        // the press, which changes what is open.
        return kClosedByBackKey.contains(NameOf(*open));
    });
    driver.Press(Key::Back);
    driver.Settle();
    if (closes && window.m_isVisible) faults.push_back(name + ": the back key left it open");
    // One press must close the pop-up alone. For ExtractRuneWindow, RuneMakeWindow has to be open
    // still.
    if (holder != kHeldBy.end() && !holder->second->IsOpen())
        faults.push_back(name + ": the back key closed its holder");
    if (!closes && !window.m_isVisible) faults.push_back(name + ": the back key closed it, but its chain does not");
    if (reachesQuit && !Main::m_MessageBoxManager->isShow)
        faults.push_back(name + ": the back key did not ask to quit");
    return faults;
}

/// Windows that are the screen itself rather than something opened over it.
bool IsScreen(const EntryBase& entry) {
    // Listed by address, because checking for open windows is not enough: a screen that is closed
    // while the lobby shows would otherwise be tried as a window.
    return &entry == &Main::m_LobbyWindowManager || &entry == &Main::m_StageWindowManager ||
           &entry == &Main::m_LoginWindow;
}

TEST(EveryWindowTest, EachOpensWholeOnTheScreenAndAnswersTheBackKeyAsItsListSays) {
    for (const char* language : {"ko", "en", "ja"}) {
        // One wide screen, 16:9, and one narrower, 4:3. With three languages that makes six full
        // runs.
        for (const Pixels size : {Pixels{1280, 720}, Pixels{1024, 768}}) {
            // Set CROWNLANE_WINDOW_SHOTS to a folder to see each flawed window there.
            const char* shots = std::getenv("CROWNLANE_WINDOW_SHOTS");
            // The folder for the shots is named by language and width, as in "ko-1280". The height
            // is left out, so two sizes of equal width would share a folder.
            Driver driver({.m_Veteran = true,
                           .m_Language = language,
                           .m_Size = size,
                           .m_ShotFolder = shots ? std::filesystem::path(shots) / Format("{0}-{1}", language, size.x)
                                                 : std::filesystem::path()});
            driver.Run("login");
            // What is open right after the login belongs to the lobby. Tidy leaves these windows
            // alone and closes any others.
            const std::vector<Window*> lobby = OpenWindows();
            const std::set<Window*> before(lobby.begin(), lobby.end());
            std::vector<std::string> faults;
            int tried = 0;
            // The list is taken once, after the login, and held for the whole loop.
            const std::vector<EntryBase*> entries = EntryBase::Filled();
            for (const EntryBase* entry : entries) {
                // Skips entries without a window, those already open in the lobby, and the screens
                // themselves.
                if (!entry->AsWindow() || entry->IsOpen() || IsScreen(*entry)) continue;
                ++tried;
                for (std::string& fault : TryWindow(driver, *entry)) faults.push_back(std::move(fault));
                // Runs after each window, including one that failed to open, so that the next
                // starts from the same lobby.
                Tidy(driver, before);
            }
            // Guards against passing for nothing: with few or no entries registered, the loop
            // would find no faults.
            EXPECT_GT(tried, 100);
            // Faults are reported at the end of the run, one failure each with its language and
            // size, so a single bad window does not hide the others.
            for (const std::string& fault : faults)
                ADD_FAILURE() << language << ' ' << size.x << 'x' << size.y << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace crownlane
