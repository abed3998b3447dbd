#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace crownlane {

class ReplyRow;

/// The one row of the login reply: the whole state of an account. Lists are texts with "," between their elements.
struct LoginReply {
    /// The places in `m_Profits`, the lifetime earnings.
    enum Profit {
        kFarm,
        kLogBridge,
        kRaid,
        kPvP,
        kPasswordChest,
        kTotal,
        kAzitBattle,
        kStage,
        kAchieve,
        kSellMIT,
        kOnlineReward,
        kClanDayReward,
        kCash,
        kProfitCount
    };

    /// Throws `BadReply` unless all 115 fields are sound.
    static LoginReply Read(const ReplyRow& row);
    /// Without the "&" that ends the row.
    std::string ToRow() const;

    // Identity and clan: fields 0 to 12.
    std::string m_NickName;
    std::string m_UserID;
    int m_ClanIndex = 0;
    std::string m_ClanName;
    std::string m_ClanJoinDay;
    std::int64_t m_AzitBattlePoint = 0;
    int m_LastAzitBattle = 0;
    int m_AzitBattleEnterCount = 0;
    int m_ClanRewardWaits = 0;
    std::string m_SecurityCode;
    int m_Admin = 0;
    std::string m_Email;
    int m_Unused = 0;

    // Progress and belongings: fields 13 to 35.
    int m_MaxClearNormalStage = 0;
    int m_MaxClearEliteStage = 0;
    int m_Rubies = 0;
    std::int64_t m_Gold = 0;
    std::int64_t m_EnchantStones = 0;
    int m_DayRewardIndex = 0;
    int m_LoginKey = 0;
    std::string m_DropPercents;
    std::int64_t m_Medals = 0;
    int m_MPPotions = 0;
    std::string m_Materials;
    std::string m_Runes;
    std::string m_SpecialWeapons;
    std::string m_EliteEntries;
    std::string m_EliteResets;
    std::string m_CardPieces;
    float m_PetExp = 0;
    int m_SelectedPet = 0;
    std::string m_PetLevels;
    std::string m_Album;
    std::string m_Achievements;
    std::string m_AchievementRewards;
    std::string m_Equipment;

    // Friends, party and summon: fields 36 to 44.
    std::string m_FriendMessage;
    std::string m_Char4Infos;
    std::string m_SummonStones;
    std::string m_Party;
    std::string m_Friends;
    std::string m_FriendRequests;
    int m_SummonStartTime = 0;
    int m_SummonStoneGrade = 0;
    double m_ServerTime = 0;

    // Profile: fields 45 to 51.
    float m_Exp = 0;
    int m_MasterCharIndex = 0;
    int m_MasterGrade = 0;
    int m_MaxBattleRating = 0;
    int m_PrincessCostume = 0;
    int m_RovoduvadCostume = 0;
    int m_StageStartCount = 0;

    // Prices, tickets, the password chest and the mines: fields 52 to 72.
    int m_Kryptonite = 0;
    int m_RefinePrice = 0;
    int m_SellBasePrice = 0;
    std::string m_TicketMiningRewards;
    int m_MaxFriends = 0;
    int m_Tickets = 0;
    int m_SecondsSinceFreeTicket = 0;
    int m_ChestKeys = 0;
    int m_ChestTriesLeft = 0;
    int m_ChestMaxTries = 0;
    std::string m_ChestLog;
    int m_MaterialInvenLevel = 0;
    int m_KryptoniteMiningLevel = 0;
    int m_KryptoniteMiningSeconds = 0;
    std::string m_AutoSettings;
    std::string m_ChestTryChoices;
    std::string m_ChestPrizes;
    int m_KryptoniteMiningMinutes = 0;
    int m_TicketMiningMinutes = 0;
    int m_TicketMiningLevel = 0;
    int m_TicketMiningSeconds = 0;

    // Wars, story and earnings: fields 73 to 91.
    int m_AzitBattleState = 0;
    int m_AzitBattleIndex = 0;
    std::string m_AzitBattleStart;
    std::string m_AzitBattleEnd;
    int m_SecondsSincePvP = 0;
    int m_LastStoryReward = 0;
    std::array<std::int64_t, kProfitCount> m_Profits{};

    // The weekday and bonuses: fields 92 to 99.
    int m_Weekday = 0;
    float m_WeekdayValue = 0;
    float m_DayDungeonAttackMulti = 0;
    float m_AzitAttackMulti = 0;
    float m_DayDungeonHPMulti = 0;
    std::string m_LevelBonuses;
    int m_AddInnSlot = 0;
    std::string m_SecondsSincePotions;

    // The server's state: fields 100 to 104.
    int m_ServerState = 0;
    std::string m_LowestClientVersion;
    std::array<std::string, 3> m_MaintenanceMessages;

    // The lobby and the decks: fields 105 to 114.
    int m_RecomCode = 0;
    int m_GiftBoxGauge = 0;
    int m_EventRubiesTaken = 0;
    int m_SelectedDeck = 0;
    std::string m_Decks;
    std::string m_DeckPets;
    int m_GiftGaugeOn = 0;
    int m_LevelBonusResets = 0;
    int m_EventTime = 0;
    int m_SeventhGradeGauge = 0;
};

}  // namespace crownlane
