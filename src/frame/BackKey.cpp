/*
 * Spends a press of the back key on the first case that holds: a message box, the upper windows, a
 * battle, the lobby windows, and last the question whether to quit. Each window table is a
 * priority list that `CloseFirstOpen` searches from the top, so the place of a row decides what
 * closes first. What is open is asked of the entries at each press, so no history of opened
 * windows is kept.
 */
#include "frame/BackKey.h"

#include <algorithm>
#include <span>

#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/Window.h"

namespace crownlane {
namespace {

// Refers to entries by address, so the tables can be constant while what is open changes.
struct Closable {
    const EntryBase* m_Window;
    /// While it is open, these close before it does.
    std::array<const EntryBase*, 2> m_Children{};
};

/// These close even in a battle, the first open one first.
constexpr Closable kUpperWindows[] = {
    {&Main::m_RewardAds},
    {&Main::m_CommonRewardWindow},
    {&Main::m_ChatWindow},
    {&Main::m_TipWindow},
    {&Main::m_TicketMakerWindow},
    {&Main::m_SotangResultWindow},
    {&Main::m_SotangWindow},
    {&Main::m_DeckWindowManager},
    {&Main::m_ShopWindow},
    {&Main::m_RuneMakeWindow, {&Main::m_ExtractRuneWindow, &Main::m_RuneResultWindow}},
    {&Main::m_CharNoticeWindow},
    {&Main::m_EnchantRuneWindow},
    {&Main::m_RuneSettingWindow},
    {&Main::m_ClanMessageWindow},
    {&Main::m_ChangeClanNoticeWindow},
    {&Main::m_ClanWindow},
    {&Main::m_CharCardWindow},
    {&Main::m_SellSummonStoneWindow},
    {&Main::m_SummonAllResultWindow},
    {&Main::m_SummonWindowManager},
    {&Main::m_CharListWindow},
    {&Main::m_EquipMakingPopUpWindow},
    {&Main::m_RefiningResultWindow},
    {&Main::m_SellMaterialWindow},
    {&Main::m_MaterialInvenWindow},
    {&Main::m_LevelBonusWindow},
    {&Main::m_EquipAlbumInfoWindow},
    {&Main::m_EquipListWindow},
    {&Main::m_EquipWindow},
    {&Main::m_ChangeNickName},
    {&Main::m_OptionWindow},
    {&Main::m_PetExpRuneWindow},
    {&Main::m_PetWindow},
    {&Main::m_MailMessageWindow},
    {&Main::m_MailBoxWindow},
    {&Main::m_PasswordChestWindowManager},
    {&Main::m_PWChestPlayWindow},
    {&Main::m_DayRawardWindow},
    {&Main::m_DayDungeonWindow},
    {&Main::m_TestTowerWindow},
    {&Main::m_InfinityDungeonWindow},
    {&Main::m_LogbridgeWindow},
    {&Main::m_RaidFriendListWindow},
    {&Main::m_DefenseTownWindow},
    {&Main::m_ChangePvPMessageWindow},
    {&Main::m_PvPWindow},
    {&Main::m_AzitInfoWindow},
    {&Main::m_AzitMapWindow},
    {&Main::m_ServerBattleInfoWindow},
    {&Main::m_ServerBattleMapWindow},
    {&Main::m_PrivateAzitInfoWindow},
    {&Main::m_PrivateAzitMapWindow},
    {&Main::m_Server5WinBattleInfoWindow},
    {&Main::m_Server5WinBattleMapWindow},
    {&Main::m_WorldMapWindow, {&Main::m_StageListWindow}},
    {&Main::m_CardGameWindow},
    {&Main::m_TestTowerRevivalWindow},
};

// Reached only outside a battle, and only when no upper window is open.
constexpr Closable kLobbyWindows[] = {
    {&Main::m_SeedListWindow},
    {&Main::m_FarmWindow},
    {&Main::m_TicketMiningManager},
    {&Main::m_CharEnchantWindow},
    {&Main::m_CharUpGradeWindow},
    {&Main::m_SellCharWindow},
    {&Main::m_EnchantOptionWindow},
    {&Main::m_EnchantCharWindow},
    {&Main::m_EnchantWeaponWindow},
    {&Main::m_SpecialWeaponSettingWindow, {&Main::m_ExtractWeaponWindow}},
    {&Main::m_StoreHouseWindow},
    {&Main::m_SpecialSummonWindow},
    {&Main::m_QuestWindow},
    {&Main::m_DeckNoticeWindow},
    {&Main::m_DeckMessageWindow},
    {&Main::m_INNWindowManager},
    {&Main::m_ChangeFriendMessageWindow},
    {&Main::m_FriendListWindow, {&Main::m_SearchFriendListWindow, &Main::m_OtherFriendListWindow}},
    {&Main::m_AchievementListWindow},
    {&Main::m_MakingWindow},
};

bool GoBackIn(const EntryBase* entry) {
    // Unused child slots are null and end here. True means that the key is spent; whether the
    // window really closed is not checked.
    if (!entry || !entry->IsOpen()) return false;
    entry->AsWindow()->GoBack();
    return true;
}

bool CloseFirstOpen(std::span<const Closable> windows) {
    const auto open = std::ranges::find_if(windows, &EntryBase::IsOpen, &Closable::m_Window);
    if (open == windows.end()) return false;
    // Stops at the first entry that takes the key, so one press goes back one step: with
    // `m_StageListWindow` open over `m_WorldMapWindow`, the first press goes to the list and a
    // later one to the map. A child is looked at only while its parent is open.
    return std::ranges::any_of(open->m_Children, GoBackIn) || GoBackIn(open->m_Window);
}

void Open(const EntryBase& entry) {
    if (Window* window = entry.AsWindow()) window->OpenWindow();
}

void GoBackInBattle() {
    // The battle's own hook goes first; true from it means that nothing more is to be done, not
    // even a pause.
    if (Main::m_Hooks.m_BattleGoesBack()) return;
    if (GoBackIn(&Main::m_PauseWindow)) return;
    // While a result shows there is nothing to pause, and the press is swallowed.
    if (!Main::m_StageResultWindow.IsOpen() && !Main::m_DayDungeonResultWindow.IsOpen()) Open(Main::m_PauseWindow);
}

}  // namespace

void ServeBackKey() {
    // A pending update swallows the key, so that no case below can run.
    if (Main::m_MustUpdate) return;
    if (Main::m_MessageBoxManager->isShow) return Main::m_MessageBoxManager->ClickNo();
    if (CloseFirstOpen(kUpperWindows)) return;
    // Must stand between the two tables: upper windows close during a battle, but lobby windows
    // are left alone.
    if (Main::m_StageWindowManager.IsOpen()) return GoBackInBattle();
    if (CloseFirstOpen(kLobbyWindows)) return;
    // Once this question shows, another press lands in the message box case above and answers no.
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitGame, ErrorList::GetErrorText(Text::ExitingGame));
}

}  // namespace crownlane
