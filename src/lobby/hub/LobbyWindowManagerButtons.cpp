/*
 * Connects the hub's buttons to their actions. Buttons that merely open a window are listed in one
 * table, while those that check a condition, set up the stage or send a request have their own
 * methods. BindButtons joins both kinds and is called once the gift toggle has been found. The
 * dungeon buttons share state with the rest of the game: they set the stage's elite flags and
 * choose which progress counts as the highest cleared stage, from which the shortcut finds the
 * next one.
 */
#include "base/Numbers.h"
#include "battle/stage/Stage.h"
#include "engine/ports/GameServices.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "frame/gui/Door.h"
#include "growth/collection/CollectionWindow.h"
#include "lobby/hub/HubIds.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/town/LobbyCharManager.h"
#include "modes/map/WorldMapWindow.h"
#include "net/UserData.h"
#include "shop/summon/SummonManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LobbyRules.h"

namespace crownlane {

namespace {

// The elite map opens once the highest cleared normal stage reaches this index: at 698 the player
// still gets the message that it is locked.
constexpr int kLastNormalStage = 699;
// The order matters, because ClickGooglePlayBtn places each button one step further out than the
// one before it.
constexpr int kServiceButtons[] = {HubId::kAchievements, HubId::kLeaderboards};
constexpr float kServiceButtonStep = 65;
constexpr float kServiceSlideSeconds = 0.25f;

// Each entry holds the address of Main's window member and not its value, so the table can be a
// compile-time constant although the windows are created later. Several buttons may lead to one
// window, as the shop's three do.
constexpr Door kDoors[] = {
    {HubId::kPortal, "ClickPortal", &Main::m_SummonWindowManager},
    {HubId::kSpecialSummon, "ClickSpecialSummon", &Main::m_SpecialSummonWindow},
    {HubId::kInn, "ClickINN", &Main::m_INNWindowManager},
    {HubId::kMaterialInven, "ClickMaterialInven", &Main::m_MaterialInvenWindow},
    {HubId::kMail, "ClickMail", &Main::m_MailBoxWindow},
    {HubId::kEventCode, "ClickEventBtn", &Main::m_EventCodeWindow},
    {HubId::kOption, "ClickOption", &Main::m_OptionWindow},
    {HubId::kProfileOption, "ClickProfile", &Main::m_OptionWindow},
    {HubId::kLibrary, "ClickLibrary", &Main::m_CollectionWindow},
    {HubId::kMakingRoom, "ClickMakingRoom", &Main::m_MakingWindow},
    {HubId::kEquip, "ClickEqip", &Main::m_EquipWindow},
    {HubId::kFarm, "ClickFarmBtn", &Main::m_FarmWindow},
    {HubId::kMakeRune, "ClickMakeRuneBtn", &Main::m_RuneMakeWindow},
    {HubId::kPetButton, "ClickPetBtn", &Main::m_PetWindow},
    {HubId::kShop, "ClickShop", &Main::m_ShopWindow},
    {HubId::kAddGold, "AddGoldBtn", &Main::m_ShopWindow},
    {HubId::kAddRuby, "AddRubyBtn", &Main::m_ShopWindow},
    {HubId::kAddTicket, "AddTicketBtn", &Main::m_TicketMakerWindow},
    {HubId::kPasswordChest, "ClickPasswordChest", &Main::m_PasswordChestWindowManager},
    {HubId::kDailyQuest, "ClickQuest2", &Main::m_QuestWindow},
    {HubId::kFriend, "ClickFriend", &Main::m_FriendListWindow},
    {HubId::kClan, "ClickClan", &Main::m_ClanWindow},
    {HubId::kChat, "ClickLobbyChatBtn", &Main::m_ChatWindow},
    {HubId::kRanking, "ClickRanking", &Main::m_ScoreWindow},
    {HubId::kModes, "ClickDefenseTown", &Main::m_ArenaWindow},
    {HubId::kPvP, "ClickPvP", &Main::m_PvPWindow},
    {HubId::kLogbridge, "ClickLogbridge", &Main::m_LogbridgeWindow},
    {HubId::kInfinityDungeon, "ClickInfinityDungeonBtn", &Main::m_InfinityDungeonWindow},
    {HubId::kDayDungeon, "ClickDayDungeonBtn", &Main::m_DayDungeonWindow},
};

/// A player who is not signed in gets the sign-in instead.
void ShowServiceScreen(GameServices& services, void (GameServices::*show)()) {
    if (!services.HasScreens()) return ShowText(Text::NoGameServiceScreens);
    // The result of the sign-in is ignored, so the screen does not follow by itself: the player
    // presses the button again once signed in.
    services.IsSignedIn() ? (services.*show)() : services.SignIn([](bool) {});
}

}  // namespace

void LobbyWindowManager::BindButtons() {
    Node& drawer = FindNode(HubId::kDrawer);
    Bind(HubId::kMore, [&drawer] { drawer.SetActive(true); });
    // Every button inside the drawer also closes it, so the drawer does not stay open over the hub
    // after a choice. The lambdas keep a reference to the drawer, which must therefore live as
    // long as its buttons.
    for (Button* button : drawer.AllBelow<Button>()) button->OnClick([&drawer] { drawer.SetActive(false); });

    BindDoors(*this, kDoors);
    Bind(HubId::kEquipAlbum, &LobbyWindowManager::ClickQuest);
    Bind(HubId::kArrive, &LobbyWindowManager::ClickArrive);
    Bind(HubId::kDungeon, &LobbyWindowManager::ClickDungeon);
    Bind(HubId::kEliteDungeon, &LobbyWindowManager::ClickEliteDungeon);
    Bind(HubId::kShortcut, &LobbyWindowManager::ClickDungeonShortcut);
    // The town is captured by value, since the loop variable is gone when the button is pressed.
    // The towns' ids must be consecutive.
    for (int town = 0; town < kTownCount; ++town) Bind(HubId::kFirstTown + town, [this, town] { ClickTown(town); });
    Bind(HubId::kGiftBox, &LobbyWindowManager::ClickBoxBtn);
    // The new state is not passed on. The handler reads it from the toggle, which must therefore
    // hold it before OnChange fires.
    m_GiftGaugeOnOffToggle->OnChange([this](bool) { ClickRubyGiftBoxOnOffToggle(); });
    Bind(HubId::kGameService, &LobbyWindowManager::ClickGooglePlayBtn);
    Bind(HubId::kAchievements, &LobbyWindowManager::ClickGooglePlayAchievementBtn);
    Bind(HubId::kLeaderboards, &LobbyWindowManager::ClickGooglePlayRankingBtn);
}

void LobbyWindowManager::ClickQuest() { Main::m_CollectionWindow->OpenWindow(CollectionWindowOpenType::Equip); }

// Both flags have to be cleared, because an earlier visit to the elite map leaves the first one
// set and a boss battle the second.
void LobbyWindowManager::ClickDungeon() {
    Main::m_Stage->SetEliteNormalDungeon(false);
    Main::m_Stage->SetEliteDungeon(false);
    OpenWorldMap(Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex);
}

void LobbyWindowManager::ClickEliteDungeon() {
    const UserInfo& user = Main::m_UserData->m_UserInfo;
    // Checked before the stage is touched, so a refused press changes neither the flags nor the
    // highest cleared stage.
    if (user.m_iMaxClearNormalStageIndex < kLastNormalStage) return ShowText(Text::EliteMapLocked);
    Main::m_Stage->SetEliteNormalDungeon(true);
    OpenWorldMap(user.m_iMaxClearEliteStageIndex);
}

// Copies the chosen map's progress into the field that ClickDungeonShortcut also counts from, and
// does so before the window opens. The server's time is requested afterwards, so its reply arrives
// with the map already open.
void LobbyWindowManager::OpenWorldMap(int maxClearStageIndex) {
    Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex = maxClearStageIndex;
    Main::m_WorldMapWindow->OpenWindow();
    Start(REQ_GetServerTime());
}

// Offers the stage after the highest cleared one: with 41 cleared it looks up 42. When the table
// has no such row, the press does nothing.
void LobbyWindowManager::ClickDungeonShortcut() {
    const int floor = Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex + 1;
    const StageStateTable* next = Main::m_GameTableManager->Find_SST_Table(floor);
    if (!next) return;
    // The flag outlives the battle against an elite boss.
    Main::m_Stage->SetEliteDungeon(false);
    Main::m_MessageBoxManager->Add_Message(
        GameMessageType::EnterStage, FormatText(Text::AskEnterNextStage, next->m_NeedTicketCnt, next->m_StageName));
    // The message carries only text, so the stage's row is handed over separately. It is a pointer
    // into the game table, not a copy.
    Main::m_MessageBoxManager->m_EnterSST = next;
}

// Town 0 is open to everyone. The others share one level limit and differ only in the message, and
// the level is worked out from the same experience that the master hero shows.
void LobbyWindowManager::ClickTown(int town) {
    const int level = Main::m_CharacterManager->GetLevel(ToInt(Main::m_UserData->m_UserInfo.m_Exp));
    if (town > 0 && level < kFarTownLevel) return ShowText(town == 1 ? Text::SecondTownLocked : Text::ThirdTownLocked);
    Main::m_LobbyCharManager->SetLobbyStage(town);
}

void LobbyWindowManager::ClickArrive() { Main::m_SummonManager->ClickArriveBtn(); }

void LobbyWindowManager::ClickBoxBtn() { ShowText(Text::GiftBoxExplanation); }

void LobbyWindowManager::ClickRubyGiftBoxOnOffToggle() {
    Start(REQ_ChangeGiftBoxToggle(m_GiftGaugeOnOffToggle->IsOn()));
}

void LobbyWindowManager::ClickGooglePlayAchievementBtn() {
    ShowServiceScreen(GetPorts().m_GameServices, &GameServices::ShowAchievements);
}

void LobbyWindowManager::ClickGooglePlayRankingBtn() {
    ShowServiceScreen(GetPorts().m_GameServices, &GameServices::ShowLeaderboards);
}

void LobbyWindowManager::HideGoogleBtn() {
    for (const int id : kServiceButtons) FindNode(id).SetActive(false);
}

// Slides the two service buttons out or back. On opening, x grows by one step for each, so they
// stop at 65 and 130; on closing it stays 0 for both.
void LobbyWindowManager::ClickGooglePlayBtn() {
    const bool show = m_isLobbyGooglePlaySubBtnShow = !m_isLobbyGooglePlaySubBtnShow;
    float x = 0;
    for (const int id : kServiceButtons) {
        Node& button = FindNode(id);
        if (show) x += kServiceButtonStep;
        // Needed on opening, where the buttons may be hidden. On closing they stay visible until
        // the slide has ended and HideGoogleBtn runs.
        button.SetActive(true);
        // A quick second press can come during a slide, and the old movement must not pull against
        // the new one.
        Tween::StopAll(button);
        Tween::MoveX(button, x, {.m_Time = kServiceSlideSeconds, .m_Ease = Ease::InQuart, .m_OnComplete = [this, show] {
                                     if (!show) HideGoogleBtn();
                                 }});
    }
}

}  // namespace crownlane
