/*
 * Answers a login with one row holding the player's whole state, put together by a chain of
 * writers that each fill their own part of a shared LoginReply. Login changes the account first,
 * with a new key, the login times and the day's reward, and only then lets the writers copy it.
 * That order matters, because the key and the balances sent must be those the account has
 * afterwards. The writers themselves only read the account and the world.
 */
#include <limits>

#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/core/Economy.h"
#include "server/modes/SiegeClock.h"
#include "server/social/ClanWorld.h"
#include "tables/data/DayDungeonRules.h"

namespace crownlane::server {
namespace {

// Sent to the client in place of a reward's index when nothing was paid.
constexpr int kNoReward = -1;
constexpr int kRubyReward = 1;

/// Auto-battle and repeat off; every skill slot on for every mode, with its slider in the middle.
constexpr const char* kDefaultAutoSettings =
    "0,0,0;0,0,0,0;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;1,1,1,0.5;";

/// Pays the day's login reward once, and gives its place in the cycle.
int PayDayReward(Call& call) {
    Account& account = call.account;
    const auto& cycle = call.tables.m_DRT.Records();
    // The exchange comes first in the condition, so the day is marked as paid even when the reward
    // table is empty.
    if (std::exchange(account.m_Today.m_LoginRewardPaid, true) || cycle.empty()) return kNoReward;
    // m_LoginDays rises only when a reward is paid, so days without a login skip nothing in the
    // cycle. With seven records, a count of 6 pays the last one and 7 starts again at the first.
    const DayRewardTable& reward = *cycle[account.m_Rewards.m_LoginDays++ % cycle.size()];
    // A reward type other than kRubyReward is paid in gold.
    account.Grant(reward.RewardType == kRubyReward ? Currency::Ruby : Currency::Gold, reward.RewardCnt);
    return reward.m_Index;
}

/// What is the same for every player.
void WriteRules(const Call& call, const SiegeSchedule& sieges, LoginReply& reply) {
    reply.m_ServerTime = static_cast<double>(call.now);
    reply.m_LowestClientVersion = "7.9";
    reply.m_DropPercents = WireText(kMaterialDropPercents);
    reply.m_RefinePrice = kRefinePrice;
    reply.m_SellBasePrice = kMaterialSellBasePrice;
    reply.m_MaterialInvenLevel = kMaterialInvenLevel;
    reply.m_MaxFriends = kMaxFriends;
    reply.m_KryptoniteMiningMinutes = kKryptoniteMiningMinutes;
    reply.m_TicketMiningMinutes = kTicketMiningMinutes;
    reply.m_TicketMiningRewards = WireText(kTicketMiningRewards);
    reply.m_ChestTryChoices = WireText(kChestTryChoices);
    reply.m_ChestPrizes = WireText(kChestPrizes);

    // The weekday follows the server's date, not the clock of the player's device.
    reply.m_Weekday = ServerDate(call.now).Weekday();
    reply.m_WeekdayValue = 1;
    reply.m_DayDungeonAttackMulti = kDayDungeonBaseAttackStr;
    reply.m_DayDungeonHPMulti = kDayDungeonBaseHP;
    reply.m_AzitAttackMulti = 20;

    // One battle and one moment feed all four fields, so the state sent cannot disagree with the
    // index and times beside it.
    const SiegeBattle battle = SiegeBattleAt(sieges, call.now);
    reply.m_AzitBattleState = battle.State(call.now);
    reply.m_AzitBattleIndex = battle.m_Index;
    reply.m_AzitBattleStart = TimeText(battle.m_Start);
    reply.m_AzitBattleEnd = TimeText(battle.m_End);
}

void WriteProfile(const Account& account, LoginReply& reply) {
    reply.m_NickName = account.m_NickName;
    reply.m_UserID = WireText(account.m_Identity.m_ID);
    // A player's recommendation code is simply his ID; CreateNickname looks the typed code up as
    // one.
    reply.m_RecomCode = account.m_Identity.m_ID;
    reply.m_SecurityCode = account.m_Identity.m_SecurityCode;
    // Login must have renewed the key by now, or the client would be given the one just replaced.
    reply.m_LoginKey = account.m_Identity.m_LoginKey;
    reply.m_FriendMessage = account.m_Greeting;
    const Friendships& friendships = account.m_Friendships;
    reply.m_Friends = WireText(friendships.m_Friends);
    // Only the askers' IDs go out, in the order of the requests.
    std::vector<int> askers;
    for (const FriendRequest& request : friendships.m_Requests) askers.push_back(request.m_UserID);
    reply.m_FriendRequests = WireText(askers);
    // The default goes into the reply alone; the account keeps its empty text until settings are
    // stored.
    reply.m_AutoSettings = account.m_AutoSettings.empty() ? kDefaultAutoSettings : account.m_AutoSettings;

    const Progress& progress = account.m_Progress;
    reply.m_Exp = static_cast<float>(progress.m_Exp);
    reply.m_MasterCharIndex = progress.m_MasterCharIndex;
    reply.m_MasterGrade = progress.m_MasterGrade;
    reply.m_MaxClearNormalStage = progress.m_MaxClearNormalStage;
    reply.m_MaxClearEliteStage = progress.m_MaxClearEliteStage;
    reply.m_StageStartCount = progress.m_StageStartCount;
    reply.m_Album = WireText(progress.m_Album);
    reply.m_Profits = progress.m_Profits;
    reply.m_EliteEntries = WireText(account.m_Today.m_EliteEntries);
    reply.m_EliteResets = WireText(account.m_Today.m_EliteResets);
}

void WriteBelongings(const Account& account, LoginReply& reply) {
    // The reply carries these balances as int, so they are narrowed here; gold is passed on
    // through its own getter without this cast.
    const auto total = [&account](Currency currency) { return static_cast<int>(account.Balance(currency)); };
    reply.m_Gold = account.Gold();
    reply.m_Rubies = total(Currency::Ruby);
    reply.m_Medals = total(Currency::Medal);
    reply.m_Tickets = total(Currency::Ticket);
    reply.m_Kryptonite = total(Currency::Kryptonite);
    reply.m_ChestKeys = total(Currency::ChestKey);
    reply.m_EnchantStones = total(Currency::EnchantStone);
    reply.m_MPPotions = total(Currency::MPPotion);

    const Belongings& owned = account.m_Belongings;
    reply.m_Materials = WireText(owned.m_Materials);
    reply.m_Runes = WireText(owned.m_Runes);
    reply.m_SpecialWeapons = WireText(owned.m_Weapons);
    reply.m_Equipment = WireText(owned.m_Equipment);
    reply.m_SummonStones = WireText(owned.m_SummonStones);
    reply.m_CardPieces = WireText(owned.m_CardPieces);
    reply.m_PetLevels = WireText(owned.m_PetLevels);
    reply.m_PetExp = owned.m_PetExp;
    reply.m_PrincessCostume = owned.m_PrincessCostume;
    reply.m_RovoduvadCostume = owned.m_RovoduvadCostume;
}

void WriteHeroes(const Account& account, LoginReply& reply) {
    const Decks& decks = account.m_Decks;
    reply.m_Party = WireText(decks.m_Party);
    reply.m_Char4Infos = account.Char4Infos();
    reply.m_SelectedPet = decks.m_Pet;
    reply.m_SelectedDeck = decks.m_Selected;
    reply.m_Decks = WireText(decks.m_Heroes);
    reply.m_DeckPets = WireText(decks.m_Pets);
    reply.m_MaxBattleRating = decks.m_MaxBattleRating;
    reply.m_AddInnSlot = account.m_AddInnSlot;
    reply.m_SummonStoneGrade = account.m_Summoning.m_Stone;
    // This is the moment of the start itself, unlike the timers in WriteTimers, which are sent as
    // seconds gone by.
    reply.m_SummonStartTime = static_cast<int>(account.m_Summoning.m_StartedAt);
    reply.m_SeventhGradeGauge = account.m_Summoning.m_SeventhGradeGauge;
}

void WriteRewards(const Rewards& rewards, LoginReply& reply) {
    // Both lists go by place in the achievement table: the first holds the counts accepted from
    // the client, the second the steps already paid for.
    reply.m_Achievements = WireText(rewards.m_Achievements);
    reply.m_AchievementRewards = WireText(rewards.m_AchievementSteps);
    reply.m_LevelBonuses = WireText(rewards.m_LevelBonuses);
    reply.m_LevelBonusResets = rewards.m_LevelBonusResets;
    reply.m_LastStoryReward = rewards.m_LastStoryChapter;
    reply.m_EventRubiesTaken = rewards.m_EventRubiesTaken;
    reply.m_GiftBoxGauge = rewards.m_GiftBoxGauge;
    reply.m_GiftGaugeOn = rewards.m_GiftGaugeOn;
    reply.m_ChestTriesLeft = rewards.m_Chest.m_TriesLeft;
    reply.m_ChestMaxTries = rewards.m_Chest.m_MaxTries;
    // Each entry gets its mark in front, the first one too: the results a and b become ^a^b.
    for (const std::string& result : rewards.m_Chest.m_Log) reply.m_ChestLog += "^" + result;
}

// Mining and PvP times go through the running helper, which turns an action of this very second
// from 0 into 1. The free ticket and the potions are sent as they are, so 0 can occur there.
void WriteTimers(const Call& call, LoginReply& reply) {
    // To the client, 0 seconds is a timer that does not run.
    const auto running = [&call](Moment since) { return std::max(1, call.SecondsSince(since)); };
    const Moments& last = call.account.m_Last;
    reply.m_SecondsSinceFreeTicket = call.SecondsSince(last.m_FreeTicket);
    reply.m_KryptoniteMiningSeconds = running(last.m_KryptoniteMined);
    reply.m_TicketMiningSeconds = running(last.m_TicketsMined);
    reply.m_SecondsSincePvP = running(last.m_PvP);
    std::vector<int> potions;
    // One value per stored potion moment, in the same order, so a position in the list means the
    // same on both sides.
    for (const Moment drunk : last.m_Potions) potions.push_back(call.SecondsSince(drunk));
    reply.m_SecondsSincePotions = WireText(potions);
}

void WriteClan(const Call& call, LoginReply& reply) {
    // Membership is looked up in the world by the player's ID, while the siege points and entries
    // below come from the account.
    const Membership clan = MembershipOf(call.world, call.account.m_Identity.m_ID, call.now);
    reply.m_ClanIndex = clan.m_Index;
    reply.m_ClanName = clan.m_Name;
    reply.m_ClanJoinDay = clan.m_JoinDay;
    reply.m_ClanRewardWaits = clan.m_RewardWaits ? 1 : 0;
    const PlayerSieges& sieges = call.account.m_Sieges;
    reply.m_AzitBattlePoint = sieges.m_ClanAttackPoints;
    reply.m_LastAzitBattle = sieges.m_ClanAttackBattle;
    reply.m_AzitBattleEnterCount = sieges.ClanEntries();
}

Reply Login(Call& call, const SiegeSchedule& sieges) {
    // Each login replaces the key of the one before. The remainder is at most one below the
    // largest int, so adding 1 cannot overflow, and a remainder of 0 gives the key 1.
    Account& account = call.account;
    // Not from the seeded source, which a player could predict.
    account.m_Identity.m_LoginKey = 1 + static_cast<int>(FreshSeed() % std::numeric_limits<int>::max());
    account.m_Last.m_Login = call.now;
    // Here 0 means that no login was recorded yet; once set, the first login's time is kept.
    if (account.m_Friendships.m_FirstLogin == 0) account.m_Friendships.m_FirstLogin = call.now;

    LoginReply reply;
    // Must run before WriteBelongings, so that the gold and rubies sent already include the
    // reward.
    reply.m_DayRewardIndex = PayDayReward(call);
    WriteRules(call, sieges, reply);
    WriteProfile(account, reply);
    WriteClan(call, reply);
    WriteBelongings(account, reply);
    WriteHeroes(account, reply);
    WriteRewards(account.m_Rewards, reply);
    WriteTimers(call, reply);
    return Row(reply.ToRow());
}

}  // namespace

void AddLoginCommands(Commands& commands, const SiegeSchedule& sieges) {
    // The schedule is captured by value, so the handler does not depend on the caller's object
    // staying alive.
    commands.m_Game["login"] = [sieges](Call& call) { return Login(call, sieges); };
}

}  // namespace crownlane::server
