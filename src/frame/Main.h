/*
 * Declares the static meeting point of the game: the entries of its classes, the cameras, the
 * settings, the hooks and the server clock. Install puts a component on a new node and fills its
 * entry, and from then on other code reaches it through Main without keeping a pointer of its own.
 * The constructor sets the instance on which the static methods rely, Awake makes the cameras, and
 * InitGUI follows once the components are installed. The destructor empties the entries and resets
 * the hooks, so that another Main can be made afterwards.
 */
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "frame/Entry.h"

namespace crownlane {

// Declared but not included, since only pointers and references to them are needed here. That
// keeps their headers out of the files that include the registry.
class Camera;
class Scene;
struct Settings;

/// What the frame needs of features that it must not include. Each feature fills its own.
struct FrameHooks {
    /// Shows the intro talk of that row of the stage table as a tutorial.
    std::function<void(const std::vector<std::string>& script)> m_ShowTutorialTalk;
    /// Hands the back key, pressed in a battle, to the battle's mode; false when the mode leaves it to the frame.
    std::function<bool()> m_BattleGoesBack = [] { return false; };
};

/// The root of the game's scene, and the registry through which its classes reach each other. There is one at a time,
/// and the registry empties when it goes. The entry of a class that is not installed is null.
class Main final : public Component {
public:
    // Keeps the address of the settings and does not copy them, so they must outlive this object.
    // Throws std::logic_error while another Main exists; the check comes before any assignment, so
    // the existing one keeps its state.
    explicit Main(const Settings& settings);
    // Makes the entries read as null again but does not delete what they pointed to, as the scene
    // owns it.
    ~Main() override;

    /// Once every feature is installed: registers the GUI ids, and lets each component bind its widgets.
    void InitGUI();

    // Goes through m_Instance, so it may be called just while a Main exists.
    static Scene& CurrentScene();
    // Also notes the device's time, so that the next Update adds only what has passed since. With
    // 1000 set at device time 50, an Update at 50.25 makes m_ServerTime 1000.25.
    static void SetServerTime(double seconds);

    // Null while there is no Main. The message box actions take the store page and the social page
    // from it.
    static inline const Settings* m_Settings = nullptr;
    // m_BattleGoesBack can be called from the start, but m_ShowTutorialTalk is empty until a
    // feature fills it, and calling an empty std::function throws. The destructor restores this
    // state.
    static inline FrameHooks m_Hooks;
    // Made in Awake and null before that. The scene owns the camera.
    static inline Camera* m_MainCamera = nullptr;
    // Limited to Layer::BattleGround. It gets the same viewport as the main camera, so that the
    // bars of both match.
    static inline Camera* m_BattleCamera = nullptr;
    /// The server's clock in seconds, carried on by the device's.
    static inline double m_ServerTime = 0;
    /// The server has demanded a newer client, so the back key does nothing.
    static inline bool m_MustUpdate = false;

    // The frame.
    static inline Entry<class MessageBoxManager> m_MessageBoxManager;
    // The word class in the template argument also declares the class, so a new entry needs no
    // include here. Code that fills it or calls through it has to include the class's own header:
    // with a mere declaration, Entry could not tell that the class is a Window, and AsWindow would
    // stay null.
    static inline Entry<class SFXManager> m_SFXManager;
    static inline Entry<class SkyManager> m_SkyManager;
    // Must be filled before the first effect plays, because EffectPack asks it for the sound
    // option at each play.
    static inline Entry<class OptionWindow> m_OptionWindow;
    // InstallFrame fills the other entries of this group but not this one, so it is null until
    // something else installs the window.
    static inline Entry<class CommonRewardWindow> m_CommonRewardWindow;
    static inline Entry<class RewardTextManager> m_RewardTextManager;
    // The first entry that InstallFrame fills, since the choice of language depends on it.
    static inline Entry<class FileIO> m_FileIO;
    static inline Entry<class BlurPanelManager> m_BlurPanelManager;

    // Connection and account.
    static inline Entry<class LoginWindow> m_LoginWindow;
    // An entry is null from the start of the program, before any code has run. Test one that may
    // not be installed before using the arrow, which does not check.
    static inline Entry<class PHPServerLayer> m_PHPServerLayer;
    static inline Entry<class PHPServerBattle> m_PHPServerBattle;
    static inline Entry<class PHPServer5WinBattle> m_PHPServer5WinBattle;
    // Has to be filled before a message box with a ruby price is confirmed, as the balance is read
    // through it.
    static inline Entry<class UserData> m_UserData;
    static inline Entry<class SelectLanguage> m_SelectLanguage;
    static inline Entry<class CreateNickName> m_CreateNickName;
    static inline Entry<class ChangeNickName> m_ChangeNickName;
    static inline Entry<class UDIDLoginWindow> m_UDIDLoginWindow;

    // Tables and roster.
    static inline Entry<class GameTableManager> m_GameTableManager;
    static inline Entry<class CharacterManager> m_CharacterManager;

    // Battle.
    static inline Entry<class Stage> m_Stage;
    static inline Entry<class StageResultWindow> m_StageResultWindow;
    static inline Entry<class GameOverWindow> m_GameOverWindow;
    static inline Entry<class PauseWindow> m_PauseWindow;
    static inline Entry<class DamageNumManager> m_DamageNumManager;
    static inline Entry<class EnemyDieDropItemManager> m_EnemyDieDropItemManager;
    // Manager in a name does not tell whether a class is a window: MessageBoxManager is one.
    // AsWindow gives the answer, and is null for a class that does not derive from Window.
    static inline Entry<class StageWindowManager> m_StageWindowManager;
    static inline Entry<class ArrowManager> m_ArrowManager;
    static inline Entry<class BattleManager> m_BattleManager;
    static inline Entry<class BattleMapManager> m_BattleMapManager;
    static inline Entry<class BattleMPManager> m_BattleMPManager;
    static inline Entry<class AutoWindow> m_AutoWindow;

    // Lobby, deck and inn.
    static inline Entry<class Lobby> m_Lobby;
    static inline Entry<class LobbyBGWindow> m_LobbyBGWindow;
    static inline Entry<class LobbyWindowManager> m_LobbyWindowManager;
    static inline Entry<class ScoreWindow> m_ScoreWindow;
    static inline Entry<class CharTalkManager> m_CharTalkManager;
    static inline Entry<class INNWindowManager> m_INNWindowManager;
    static inline Entry<class StoreHouseWindow> m_StoreHouseWindow;
    static inline Entry<class DeckWindowManager> m_DeckWindowManager;
    static inline Entry<class ArenaWindow> m_ArenaWindow;
    static inline Entry<class LobbyCharManager> m_LobbyCharManager;

    // World map and modes.
    static inline Entry<class StageListWindow> m_StageListWindow;
    static inline Entry<class WorldMapWindow> m_WorldMapWindow;
    static inline Entry<class DefenseTownWindow> m_DefenseTownWindow;
    static inline Entry<class RaidResultWindow> m_RaidResultWindow;
    static inline Entry<class RaidFriendListWindow> m_RaidFriendListWindow;
    static inline Entry<class StoryQuestLobbyWindow> m_StoryQuestLobbyWindow;
    static inline Entry<class StoryQuestWindow> m_StoryQuestWindow;
    static inline Entry<class InfinityDungeonWindow> m_InfinityDungeonWindow;
    static inline Entry<class InfinityDungeonResultWindow> m_InfinityDungeonResultWindow;
    static inline Entry<class DayDungeonWindow> m_DayDungeonWindow;
    static inline Entry<class DayDungeonResultWindow> m_DayDungeonResultWindow;
    static inline Entry<class TestTowerWindow> m_TestTowerWindow;
    static inline Entry<class TestTowerResultWindow> m_TestTowerResultWindow;
    static inline Entry<class TestTowerRevivalWindow> m_TestTowerRevivalWindow;
    static inline Entry<class SotangWindow> m_SotangWindow;
    static inline Entry<class SotangResultWindow> m_SotangResultWindow;
    static inline Entry<class GuildBossWindow> m_GuildBossWindow;
    static inline Entry<class GuildBossResultWindow> m_GuildBossResultWindow;
    static inline Entry<class RubyDungeonWindow> m_RubyDungeonWindow;
    static inline Entry<class RubyDungeonResultWindow> m_RubyDungeonResultWindow;
    static inline Entry<class MaxDPSBattleWindow> m_MaxDPSBattleWindow;
    static inline Entry<class MaxDPSBattleResultWindow> m_MaxDPSBattleResultWindow;
    static inline Entry<class AvgDPSBattleWindow> m_AvgDPSBattleWindow;
    static inline Entry<class AvgDPSBattleResultWindow> m_AvgDPSBattleResultWindow;
    static inline Entry<class WorldBossWindow> m_WorldBossWindow;
    static inline Entry<class WorldBossResultWindow> m_WorldBossResultWindow;

    // Hero growth.
    static inline Entry<class CharListWindow> m_CharListWindow;
    static inline Entry<class CharCardWindow> m_CharCardWindow;
    static inline Entry<class CharEnchantWindow> m_CharEnchantWindow;
    static inline Entry<class CharUpGradeWindow> m_CharUpGradeWindow;
    static inline Entry<class SellCharWindow> m_SellCharWindow;
    static inline Entry<class EnchantOptionWindow> m_EnchantOptionWindow;
    static inline Entry<class CharDefaultGradeUpWindow> m_CharDefaultGradeUpWindow;
    // Separate from m_CharCardWindow: the two entries hold different classes and are filled
    // independently.
    static inline Entry<class CharCard> m_CharCard;
    static inline Entry<class EnchantCharWindow> m_EnchantCharWindow;
    static inline Entry<class CollectionWindow> m_CollectionWindow;

    // Items.
    static inline Entry<class MakingWindow> m_MakingWindow;
    static inline Entry<class MaterialInvenWindow> m_MaterialInvenWindow;
    static inline Entry<class SeedListWindow> m_SeedListWindow;
    static inline Entry<class RefiningWindow> m_RefiningWindow;
    static inline Entry<class SellMaterialWindow> m_SellMaterialWindow;
    static inline Entry<class MaterialItemManager> m_MaterialItemManager;
    static inline Entry<class EquipWindow> m_EquipWindow;
    static inline Entry<class DressMakingWindow> m_DressMakingWindow;
    static inline Entry<class EquipMakingWindow> m_EquipMakingWindow;
    static inline Entry<class EquipSlotWindow> m_EquipSlotWindow;
    static inline Entry<class EquipMakingPopUpWindow> m_EquipMakingPopUpWindow;
    static inline Entry<class FarmWindow> m_FarmWindow;
    static inline Entry<class FarmDropItemManager> m_FarmDropItemManager;
    static inline Entry<class EquipListWindow> m_EquipListWindow;
    static inline Entry<class EquipAlbumInfoWindow> m_EquipAlbumInfoWindow;
    static inline Entry<class SellSummonStoneWindow> m_SellSummonStoneWindow;
    static inline Entry<class RefiningResultWindow> m_RefiningResultWindow;
    static inline Entry<class UsePotionWindow> m_UsePotionWindow;
    static inline Entry<class RuneMakeWindow> m_RuneMakeWindow;
    static inline Entry<class RuneSettingWindow> m_RuneSettingWindow;
    static inline Entry<class ExtractRuneWindow> m_ExtractRuneWindow;
    static inline Entry<class SpecialWeaponSettingWindow> m_SpecialWeaponSettingWindow;
    static inline Entry<class PetWindow> m_PetWindow;
    static inline Entry<class RuneResultWindow> m_RuneResultWindow;
    static inline Entry<class PetExpRuneWindow> m_PetExpRuneWindow;
    static inline Entry<class ExtractWeaponWindow> m_ExtractWeaponWindow;
    static inline Entry<class EnchantWeaponWindow> m_EnchantWeaponWindow;
    static inline Entry<class EnchantRuneWindow> m_EnchantRuneWindow;

    // Shop, summons, rewards and quests.
    static inline Entry<class HelpTextManager> m_HelpTextManager;
    static inline Entry<class TalkWindowManager> m_TalkWindowManager;
    static inline Entry<class ShopWindow> m_ShopWindow;
    static inline Entry<class AchievementListWindow> m_AchievementListWindow;
    static inline Entry<class SummonWindowManager> m_SummonWindowManager;
    static inline Entry<class SummoningWindowManager> m_SummoningWindowManager;
    static inline Entry<class SummonManager> m_SummonManager;
    static inline Entry<class PasswordChestWindowManager> m_PasswordChestWindowManager;
    static inline Entry<class PWChestPlayWindow> m_PWChestPlayWindow;
    static inline Entry<class KriptoniteMiningManager> m_KriptoniteMiningManager;
    static inline Entry<class TicketMiningManager> m_TicketMiningManager;
    static inline Entry<class TicketMakerWindow> m_TicketMakerWindow;
    static inline Entry<class DayRawardWindow> m_DayRawardWindow;
    static inline Entry<class TipWindow> m_TipWindow;
    static inline Entry<class SpecialSummonWindow> m_SpecialSummonWindow;
    static inline Entry<class LevelBonusWindow> m_LevelBonusWindow;
    static inline Entry<class CardGameWindow> m_CardGameWindow;
    static inline Entry<class EventCodeWindow> m_EventCodeWindow;
    static inline Entry<class SummonAllResultWindow> m_SummonAllResultWindow;
    static inline Entry<class QuestWindow> m_QuestWindow;
    static inline Entry<class GuildShopWindow> m_GuildShopWindow;
    static inline Entry<class RewardAds> m_RewardAds;

    // Social.
    static inline Entry<class FriendManager> m_FriendManager;
    static inline Entry<class OtherFriendManager> m_OtherFriendManager;
    static inline Entry<class SendFriendGiftManager> m_SendFriendGiftManager;
    static inline Entry<class FriendListWindow> m_FriendListWindow;
    static inline Entry<class SearchFriendListWindow> m_SearchFriendListWindow;
    static inline Entry<class OtherFriendListWindow> m_OtherFriendListWindow;
    static inline Entry<class MailBoxWindow> m_MailBoxWindow;
    static inline Entry<class ClanWindow> m_ClanWindow;
    static inline Entry<class Clan_ClanChatting_Window> m_Clan_ClanChatting_Window;
    static inline Entry<class Clan_ClanList_Window> m_Clan_ClanList_Window;
    static inline Entry<class Clan_ClanMaster_Window> m_Clan_ClanMaster_Window;
    static inline Entry<class Clan_Member_Window> m_Clan_Member_Window;
    static inline Entry<class Clan_MyClanInfo_Window> m_Clan_MyClanInfo_Window;
    static inline Entry<class Clan_CreateClan_Window> m_Clan_CreateClan_Window;
    static inline Entry<class ChatWindow> m_ChatWindow;
    static inline Entry<class NormalChatting_Window> m_NormalChatting_Window;
    static inline Entry<class ChangeFriendMessageWindow> m_ChangeFriendMessageWindow;
    static inline Entry<class RealtimeChatting_Window> m_RealtimeChatting_Window;
    static inline Entry<class ClanMessageWindow> m_ClanMessageWindow;
    static inline Entry<class MailMessageWindow> m_MailMessageWindow;
    static inline Entry<class ChangeClanNoticeWindow> m_ChangeClanNoticeWindow;
    static inline Entry<class ServerChatting_Window> m_ServerChatting_Window;
    static inline Entry<class CharNoticeWindow> m_CharNoticeWindow;
    static inline Entry<class DeckNoticeWindow> m_DeckNoticeWindow;
    static inline Entry<class DeckMessageWindow> m_DeckMessageWindow;

    // Wars.
    static inline Entry<class PVPManager> m_PVPManager;
    static inline Entry<class PvPResultWindow> m_PvPResultWindow;
    static inline Entry<class PvPWindow> m_PvPWindow;
    static inline Entry<class AzitMapWindow> m_AzitMapWindow;
    static inline Entry<class ServerBattleMapWindow> m_ServerBattleMapWindow;
    static inline Entry<class AzitInfoWindow> m_AzitInfoWindow;
    static inline Entry<class ServerBattleInfoWindow> m_ServerBattleInfoWindow;
    static inline Entry<class AzitResultWindow> m_AzitResultWindow;
    static inline Entry<class LogbridgeWindow> m_LogbridgeWindow;
    // Spelled with a capital B, unlike the three Logbridge windows next to it.
    static inline Entry<class LogBridgeManager> m_LogBridgeManager;
    static inline Entry<class LogbridgeResultWindow> m_LogbridgeResultWindow;
    static inline Entry<class LogbridgeSimpleRankingWindow> m_LogbridgeSimpleRankingWindow;
    static inline Entry<class ChangePvPMessageWindow> m_ChangePvPMessageWindow;
    static inline Entry<class ServerBattleResultWindow> m_ServerBattleResultWindow;
    static inline Entry<class PrivateAzitInfoWindow> m_PrivateAzitInfoWindow;
    static inline Entry<class PrivateAzitMapWindow> m_PrivateAzitMapWindow;
    static inline Entry<class PrivateAzitResultWindow> m_PrivateAzitResultWindow;
    static inline Entry<class Server5WinBattleMapWindow> m_Server5WinBattleMapWindow;
    static inline Entry<class Server5WinBattleResultWindow> m_Server5WinBattleResultWindow;
    static inline Entry<class Server5WinBattleInfoWindow> m_Server5WinBattleInfoWindow;

protected:
    // Makes both cameras before it fits them, and starts the server clock at the device's time, so
    // that Update has a moment to count from.
    void Awake() override;
    // Moves the clock on before it serves the back key, so that whatever the key sets off reads
    // the time of this frame.
    void Update() override;

private:
    // Gives both cameras one viewport and remembers the screen size that it was made for. Both
    // cameras must exist.
    void FitCameras();

    static inline Main* m_Instance = nullptr;
    // The device time up to which m_ServerTime is counted. The two are set together; a new server
    // time alone would also gain the time that had passed before it was set.
    static inline double m_LastCheckTime = 0;
    // Awake replaces the zero at once, so Update refits the cameras just when the size has really
    // changed.
    Vec2 m_FittedSize{0};
};

/// Puts a component on a new child of `parent`, and into the registry.
template <class T, class... Arguments>
T& Install(Node& parent, Entry<T>& entry, std::string name, Arguments&&... arguments) {
    // The entry is filled after Add has returned, so the constructor of T cannot reach itself
    // through it yet. The assignment also appends the entry to EntryBase::Filled and returns the
    // pointer that is dereferenced here. Install once per entry: a second call would list it twice
    // and redirect it to the new component, while the first stays in the scene.
    return *(entry = &parent.AddChild(std::move(name)).Add<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace crownlane
