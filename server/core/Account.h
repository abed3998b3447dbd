#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/LoginReply.h"
#include "server/core/Counts.h"
#include "server/core/Hero.h"
#include "tables/data/DeckRules.h"
#include "tables/data/LobbyRules.h"

namespace crownlane::server {

/// Seconds since 1970 in UTC, which is also what the client's server clock counts.
using Moment = std::int64_t;

enum class Currency { Gold, Ruby, Medal, Ticket, Kryptonite, ChestKey, EnchantStone, MPPotion, kCount };

struct Mail {
    int m_UniqueIndex = 0;
    std::string m_From = "Admin";
    /// The kind decides the wording and the currency; "Mail" is a text with a present of rubies.
    std::string m_Kind = "Mail";
    /// Fills the wording of some kinds.
    int m_Parameter = 0;
    int m_Amount = 0;
    std::string m_Message;
    Moment m_SentAt = 0;
    STORED_FIELDS(Mail, m_UniqueIndex, m_From, m_Kind, m_Parameter, m_Amount, m_Message, m_SentAt);
};

/// Who the player is, and how they prove it.
struct Identity {
    /// Shown to other players, so it proves nothing. It is also the recommender code.
    int m_ID = 0;
    /// The fingerprint of the id that made the account. Seeded players have none, and cannot sign in.
    std::string m_Credential;
    std::string m_SecurityCode;
    /// Each login issues a new one, above zero.
    int m_LoginKey = 0;
    STORED_FIELDS(Identity, m_ID, m_Credential, m_SecurityCode, m_LoginKey);
};

struct Decks {
    std::array<int, kPartySize> m_Party{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
    int m_Pet = kEmptySlot;
    int m_Selected = kFirstPresetDeck;
    std::vector<int> m_Heroes = std::vector(kDeckCount * kPartySize, kEmptySlot);
    std::vector<int> m_Pets = std::vector(kDeckCount, kEmptySlot);
    int m_BattleRating = 0;
    int m_MaxBattleRating = 0;
    STORED_FIELDS(Decks, m_Party, m_Pet, m_Selected, m_Heroes, m_Pets, m_BattleRating, m_MaxBattleRating);
};

/// Each list goes by the places of its table.
struct Belongings {
    Counts m_Materials;
    Counts m_Runes;
    Counts m_Weapons;
    Counts m_Equipment;
    Counts m_SummonStones;
    Counts m_CardPieces;
    /// By pet category.
    Counts m_PetLevels;
    float m_PetExp = 0;
    int m_PrincessCostume = kFirstPrincessCostume;
    int m_RovoduvadCostume = kFirstRovoduvadCostume;
    STORED_FIELDS(Belongings, m_Materials, m_Runes, m_Weapons, m_Equipment, m_SummonStones, m_CardPieces, m_PetLevels,
                  m_PetExp, m_PrincessCostume, m_RovoduvadCostume);
};

struct Progress {
    /// That of the most experienced hero ever fielded.
    int m_Exp = 0;
    /// The hero who stands for the player.
    int m_MasterCharIndex = 0;
    int m_MasterGrade = 1;
    int m_MaxClearNormalStage = -1;
    int m_MaxClearEliteStage = -1;
    int m_StageStartCount = 0;
    /// By character index.
    Counts m_Album;
    std::array<std::int64_t, LoginReply::kProfitCount> m_Profits{};
    STORED_FIELDS(Progress, m_Exp, m_MasterCharIndex, m_MasterGrade, m_MaxClearNormalStage, m_MaxClearEliteStage,
                  m_StageStartCount, m_Album, m_Profits);
};

/// The password chest that is running, or the last one played.
struct PasswordChest {
    /// Four distinct digits.
    std::string m_Code;
    int m_MaxTries = 0;
    /// 0 once the code is found or the tries are spent.
    int m_TriesLeft = 0;
    /// Each try: the digits tried, then a hint for each.
    std::vector<std::string> m_Log;
    STORED_FIELDS(PasswordChest, m_Code, m_MaxTries, m_TriesLeft, m_Log);
};

struct Rewards {
    static constexpr int kEmptyGiftBox = 1000;

    Counts m_Achievements;
    Counts m_AchievementSteps;
    /// The most that each achievement count can be, from the commands that raise it as they arrived.
    Counts m_AchievementTally;
    Counts m_LevelBonuses;
    int m_LevelBonusResets = 0;
    /// By difficulty: 1 once the reward for clearing its elite stages is paid.
    Counts m_EliteClears;
    int m_LastStoryChapter = -1;
    /// How many daily login rewards were paid.
    int m_LoginDays = 0;
    bool m_EventRubiesTaken = false;
    /// Falls towards 0 as the box fills.
    int m_GiftBoxGauge = kEmptyGiftBox;
    bool m_GiftGaugeOn = true;
    /// The last stage won offered a card game, not yet played.
    bool m_CardGameOffered = false;
    PasswordChest m_Chest;
    STORED_FIELDS(Rewards, m_Achievements, m_AchievementSteps, m_AchievementTally, m_LevelBonuses, m_LevelBonusResets,
                  m_EliteClears, m_LastStoryChapter, m_LoginDays, m_EventRubiesTaken, m_GiftBoxGauge, m_GiftGaugeOn,
                  m_CardGameOffered, m_Chest);
};

/// When things last happened; 0 for never.
struct Moments {
    Moment m_Login = 0;
    Moment m_FreeTicket = 0;
    Moment m_KryptoniteMined = 0;
    Moment m_TicketsMined = 0;
    Moment m_PvP = 0;
    std::array<Moment, 5> m_Potions{};
    /// The player's latest request, to the minute; others see him as last here then.
    Moment m_Seen = 0;
    STORED_FIELDS(Moments, m_Login, m_FreeTicket, m_KryptoniteMined, m_TicketsMined, m_PvP, m_Potions, m_Seen);
};

struct Summoning {
    /// The stone of the running timed summon, or -1.
    int m_Stone = -1;
    Moment m_StartedAt = 0;
    int m_SeventhGradeGauge = 0;
    STORED_FIELDS(Summoning, m_Stone, m_StartedAt, m_SeventhGradeGauge);
};

/// Which kind of battle a start began. Stored, so values never change; new modes go at the end.
enum class BattleMode {
    kStage = 0,
    kDayDungeon,
    kInfinityDungeon,
    kMaxDPSBattle,
    kAvgDPSBattle,
    kTestTower,
    kWorldBoss,
    kGuildBoss,
    kRaid,
    kRubyDungeon,
    kPvP,
    kLogbridge,
    kAzit,
    kPrivateAzit,
    kServerBattle,
    kServer5WinBattle,
    kCount
};

/// The battle that was started last, of whatever mode, and the most that its end may pay. An end is paid once, for
/// the mode and start count that began it.
struct StartedStage {
    /// -1 once its end is reported.
    int m_Floor = -1;
    BattleMode m_Mode = BattleMode::kStage;
    /// The player's start count that this start returned.
    int m_StartCount = 0;
    bool m_isEliteCycle = false;
    bool m_isEliteBoss = false;
    std::array<int, 4> m_Drops{};
    int m_Coins = 0;
    int m_Exp = 0;

    STORED_FIELDS(StartedStage, m_Floor, m_Mode, m_StartCount, m_isEliteCycle, m_isEliteBoss, m_Drops, m_Coins, m_Exp);
};

/// Starts afresh with the first command of each day.
struct Daily {
    int m_Day = 0;
    bool m_LoginRewardPaid = false;
    /// By area.
    Counts m_EliteEntries;
    Counts m_EliteResets;
    /// Today's starts, by `BattleMode`.
    Counts m_ModeAttempts;
    /// By raid boss position: 1 beaten today, 2 lost to today.
    Counts m_RaidClears;
    /// The friends whose teams have fought a raid today.
    std::vector<int> m_RaidFriends;
    /// Rewarded videos paid today, and when the last was.
    int m_VideoRewards = 0;
    Moment m_LastVideoReward = 0;
    /// By place in DQT: today's progress of each quest, and 1 once its reward is paid.
    Counts m_Quests;
    Counts m_QuestsPaid;
    /// Attacks on the Logbridge since the day began or the last paid reset.
    int m_BridgeAttacks = 0;
    STORED_FIELDS(Daily, m_Day, m_LoginRewardPaid, m_EliteEntries, m_EliteResets, m_ModeAttempts, m_VideoRewards,
                  m_LastVideoReward, m_Quests, m_QuestsPaid, m_RaidClears, m_RaidFriends, m_BridgeAttacks);
};

/// A player's best score of one day in one ranked list.
/// One plot of the farm; -1 for no plant.
struct FarmPlot {
    int m_Plant = -1;
    Moment m_PlantedAt = 0;
    /// Fixed when it is planted.
    std::int64_t m_Gold = 0;
    STORED_FIELDS(FarmPlot, m_Plant, m_PlantedAt, m_Gold);
};

/// A fight against a boss whose hit points many players share; see `server/battle/SharedBoss.h`.
struct BossFight {
    /// Which boss: the world boss's period, or the clan boss's index.
    int m_Boss = -1;
    /// The clan whose boss it is; 0 for the world boss.
    int m_Clan = 0;
    Moment m_StartedAt = 0;
    /// The boss's hit points at the start: the most that the fight can take.
    std::int64_t m_Cap = 0;
    /// What the reports took.
    std::int64_t m_Reported = 0;
    bool m_Running = false;
    /// The most that the party could deal in a second, as it stood at the start.
    double m_DamagePerSecond = 0;
    STORED_FIELDS(BossFight, m_Boss, m_Clan, m_StartedAt, m_Cap, m_Reported, m_Running, m_DamagePerSecond);
};

/// The player's damage to the world boss of one period.
struct WorldBossTally {
    int m_Period = -1;
    std::int64_t m_Damage = 0;
    /// The period's rewards are mailed.
    bool m_Paid = false;
    STORED_FIELDS(WorldBossTally, m_Period, m_Damage, m_Paid);
};

/// An entrant's part in one siege battle: a clan's at the clan hideouts, a player's at the private ones.
struct SiegeEntry {
    /// 0 for none, as battles are counted from 1.
    int m_Battle = 0;
    int m_Target = -1;
    /// What the entrant's attacks took of its boss.
    std::int64_t m_Damage = 0;
    int m_Attacks = 0;
    STORED_FIELDS(SiegeEntry, m_Battle, m_Target, m_Damage, m_Attacks);
};

/// The target that an entrant holds, the battle that gave it, and whom it was taken from.
struct SiegeHold {
    int m_Target = -1;
    int m_Battle = 0;
    std::string m_Previous;
    /// The last battle whose reward went out to the holder.
    int m_PaidBattle = 0;
    STORED_FIELDS(SiegeHold, m_Target, m_Battle, m_Previous, m_PaidBattle);
};

/// A player's own part in the sieges.
struct PlayerSieges {
    /// The last battle in which the player attacked a clan hideout, or a private one.
    int m_ClanAttackBattle = 0;
    int m_PrivateAttackBattle = 0;
    /// What the player's attack took of his clan's boss in `m_ClanAttackBattle`.
    std::int64_t m_ClanAttackPoints = 0;
    SiegeEntry m_Private;
    SiegeHold m_PrivateHeld;
    /// Private hideouts taken on the day `m_WinDay`.
    int m_WinDay = 0;
    int m_Wins = 0;
    /// Clan hideout battles entered in the week `m_EntryWeek`.
    int m_EntryWeek = 0;
    int m_WeekEntries = 0;

    /// A player enters a clan hideout battle once, by its one attack.
    int ClanEntries() const { return m_ClanAttackBattle > 0 ? 1 : 0; }
    int ClanEntriesInWeek(int week) const { return m_EntryWeek == week ? m_WeekEntries : 0; }
    void EnterClanBattle(int battle, int week) {
        m_WeekEntries = ClanEntriesInWeek(week) + 1;
        m_EntryWeek = week;
        m_ClanAttackBattle = battle;
        m_ClanAttackPoints = 0;
    }

    STORED_FIELDS(PlayerSieges, m_ClanAttackBattle, m_PrivateAttackBattle, m_ClanAttackPoints, m_Private, m_PrivateHeld,
                  m_WinDay, m_Wins, m_EntryWeek, m_WeekEntries);
};

/// The player's last fight in one of the wars between the worlds, and what was paid for it.
struct WarFight {
    int m_Battle = 0;
    int m_Target = -1;
    /// What the server counted of the fight, once it ended.
    std::int64_t m_Damage = 0;
    bool m_Ended = false;
    bool m_Conquered = false;
    /// The end was added to the clan's member figures, and the conquest reward mailed.
    bool m_Noted = false;
    bool m_Rewarded = false;
    STORED_FIELDS(WarFight, m_Battle, m_Target, m_Damage, m_Ended, m_Conquered, m_Noted, m_Rewarded);
};

/// A player's own part in the wars between the worlds.
struct PlayerWars {
    WarFight m_ClanFight;
    WarFight m_BoardFight;
    /// The battle whose server rewards the player took, and the thrones he took them for.
    int m_ThroneRewardBattle = 0;
    std::vector<int> m_ThroneRewards;
    int m_BoardRewardBattle = 0;
    STORED_FIELDS(PlayerWars, m_ClanFight, m_BoardFight, m_ThroneRewardBattle, m_ThroneRewards, m_BoardRewardBattle);
};

struct RankedScore {
    int m_Day = 0;
    std::int64_t m_Best = 0;
    /// The day's list is over and its reward paid.
    bool m_Closed = false;
    STORED_FIELDS(RankedScore, m_Day, m_Best, m_Closed);
};

/// The PvP chair a player holds; see `server/modes/PvPChairs.h`.
struct ChairHolding {
    /// -1 for none.
    int m_Chair = -1;
    Moment m_Since = 0;
    std::string m_Message;
    /// How many of the seeded players' challenges since then have been fought.
    int m_Challenges = 0;
    STORED_FIELDS(ChairHolding, m_Chair, m_Since, m_Message, m_Challenges);
};

/// The player's Logbridge: five others to beat within an hour.
struct Bridge {
    Moment m_StartedAt = 0;
    /// In the order of the cards; empty before the first bridge.
    std::vector<int> m_Enemies;
    std::vector<int> m_Beaten;
    std::int64_t m_Gold = 0;
    bool m_Claimed = false;
    /// What the claimed bridges have added up to.
    int m_Points = 0;
    STORED_FIELDS(Bridge, m_StartedAt, m_Enemies, m_Beaten, m_Gold, m_Claimed, m_Points);
};

struct FriendRequest {
    int m_UserID = 0;
    Moment m_AskedAt = 0;
    STORED_FIELDS(FriendRequest, m_UserID, m_AskedAt);
};

/// Friendship is mutual: each of two friends holds the other in his list.
struct Friendships {
    bool IsFriend(int userID) const;
    bool HasRequestFrom(int userID) const;

    /// In the order they became friends.
    std::vector<int> m_Friends;
    /// Those who asked this player and wait for his answer, oldest first.
    std::vector<FriendRequest> m_Requests;
    /// 0 for a seeded player, or one who has not signed in since friends came.
    Moment m_FirstLogin = 0;
    /// How many of the seeded players' turns to ask this player have passed.
    int m_SeededTurns = 0;
    /// How many seeded players near his strength befriend a fresh account before its first command.
    int m_StartingFriends = 0;
    STORED_FIELDS(Friendships, m_Friends, m_Requests, m_FirstLogin, m_SeededTurns, m_StartingFriends);
};

/// A post of the player's on a board of his world, with his name, rating and party as they were when he wrote it.
struct BoardPost {
    int m_ID = 0;
    /// The deck board, or a comment board of a kind and key.
    bool m_isDeck = false;
    int m_Kind = 0;
    int m_Key = 0;
    Moment m_WrittenAt = 0;
    std::string m_Message;
    std::string m_NickName;
    int m_BattleRating = 0;
    std::string m_Party;
    std::string m_Char4Infos;
    STORED_FIELDS(BoardPost, m_ID, m_isDeck, m_Kind, m_Key, m_WrittenAt, m_Message, m_NickName, m_BattleRating, m_Party,
                  m_Char4Infos);
};

struct Boards {
    /// The oldest go once there are too many.
    std::vector<BoardPost> m_Posts;
    int m_Written = 0;
    /// The posts that the player has liked, anyone's.
    std::vector<int> m_Liked;
    STORED_FIELDS(Boards, m_Posts, m_Written, m_Liked);
};

/// All that the server keeps of one player. Whatever cannot be done refuses the command with "0".
struct Account {
    std::int64_t Balance(Currency currency) const { return m_Balances[static_cast<int>(currency)]; }
    std::int64_t Gold() const { return Balance(Currency::Gold); }
    std::int64_t Rubies() const { return Balance(Currency::Ruby); }
    /// Refuses with `codeWhenShort`.
    void Pay(Currency currency, std::int64_t price, const char* codeWhenShort = "0");
    void Grant(Currency currency, std::int64_t amount);
    /// Grants gold, and counts it among the lifetime earnings.
    void Earn(std::int64_t gold, LoginReply::Profit source);

    /// References to heroes hold until that hero is removed.
    Hero& OwnedHero(int uniqueIndex);
    /// Gives it a unique index, and enters its kind in the album. It does not ask whether there is room.
    Hero& AddHero(Hero hero);
    /// Uses a hero up, and takes it out of the decks. Refuses one that is locked, stored or in the party.
    Hero ConsumeHero(int uniqueIndex);
    int FreeHeroSlots() const { return kBaseInnCapacity + m_AddInnSlot - static_cast<int>(m_Heroes.size()); }
    /// The party's heroes, packed for other players.
    std::string Char4Infos() const;
    /// Gives each hero of the party experience up to its grade's cap, as the client does after a battle.
    void AddPartyExp(int exp, const GameTableManager& tables);

    /// Gives it a unique index.
    void Deliver(Mail mail, Moment now);

    Identity m_Identity;
    /// Empty until the player has chosen one.
    std::string m_NickName;
    std::string m_Greeting;
    int m_Language = 0;
    /// Empty until the player has saved any.
    std::string m_AutoSettings;
    std::array<std::int64_t, static_cast<int>(Currency::kCount)> m_Balances{};
    /// By unique index.
    std::map<int, Hero> m_Heroes;
    int m_LastHeroIndex = 0;
    int m_AddInnSlot = 0;
    std::vector<Mail> m_Mails;
    int m_LastMailIndex = 0;
    Decks m_Decks;
    Belongings m_Belongings;
    Progress m_Progress;
    Rewards m_Rewards;
    Moments m_Last;
    Summoning m_Summoning;
    StartedStage m_StartedStage;
    Daily m_Today;
    /// By `BattleMode`, the last day on which the player scored in that list.
    std::map<int, RankedScore> m_RankedScores;
    std::array<FarmPlot, kFarmPlotCount> m_Farm{};
    Friendships m_Friendships;
    BossFight m_BossFight;
    WorldBossTally m_WorldBoss;
    Boards m_Boards;
    /// A veteran takes a seat as co-master of a seeded clan once the world's clans are founded.
    bool m_JoinsSeededClan = false;
    ChairHolding m_PvPChair;
    Bridge m_Bridge;
    PlayerSieges m_Sieges;
    PlayerWars m_Wars;
    STORED_FIELDS(Account, m_Identity, m_NickName, m_Greeting, m_Language, m_AutoSettings, m_Balances, m_Heroes,
                  m_LastHeroIndex, m_AddInnSlot, m_Mails, m_LastMailIndex, m_Decks, m_Belongings, m_Progress, m_Rewards,
                  m_Last, m_Summoning, m_StartedStage, m_Today, m_RankedScores, m_Farm, m_Friendships, m_BossFight,
                  m_WorldBoss, m_JoinsSeededClan, m_Boards, m_PvPChair, m_Bridge, m_Sieges, m_Wars);
};

}  // namespace crownlane::server
