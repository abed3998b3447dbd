#include "server/core/Population.h"

#include <algorithm>

#include "base/Numbers.h"
#include "server/core/Calendar.h"
#include "server/core/Call.h"
#include "server/social/SeededChat.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

using Team = std::array<Hero*, kPartySize>;
/// The letter that greets a new account.
constexpr int kWelcomeLetter = 25921;

constexpr int kTopGrade = 10;
constexpr int kTopBornGrade = 7;
/// Enough seeded friends for a raid at once.
constexpr int kNewcomerFriends = 6;
constexpr int kVeteranFriends = 8;
/// One area short of the end, so that there is always a next stage.
constexpr int kLatestClearedFloor = 689;

constexpr std::array<const char*, kSeededPlayerCount> kNames{
    "Puddle",   "감자대장", "Nettle",    "こむぎ",   "TinyOak",  "달빛토끼", "Biscuit",  "ゆずぽん",  "MossBoots",
    "별사탕",   "Juniper",  "そらまめ",  "OldCrow",  "새벽기사", "Marigold", "みかづき", "SirSnooze", "바람소리",
    "Thistle",  "かげろう", "RedKettle", "호두과자", "Larkspur", "しらたま", "IronPear", "은하수",    "Foxglove",
    "あかつき", "Quillon",  "푸른매",    "Emberly",  "ほしぞら", "Halcyon",  "검은장미", "Stormwren", "Evenfall"};
constexpr std::array kGreetings{"Daily player, happy to help!", "매일 접속합니다", "よろしくお願いします",
                                "Saving up for one more summon.", "For the crown!"};

struct Purse {
    std::int64_t m_Gold;
    int m_Rubies;
    int m_Tickets;
    /// Of each of the other currencies.
    int m_Others;
};

void Fill(Account& account, const Purse& purse) {
    account.m_Balances.fill(0);
    account.Grant(Currency::Gold, purse.m_Gold);
    account.Grant(Currency::Ruby, purse.m_Rubies);
    account.Grant(Currency::Ticket, purse.m_Tickets);
    for (const Currency other :
         {Currency::Medal, Currency::Kryptonite, Currency::ChestKey, Currency::EnchantStone, Currency::MPPotion}) {
        account.Grant(other, purse.m_Others);
    }
}

void Welcome(Call& call) {
    call.account.Deliver({.m_Amount = 200, .m_Message = InEveryLanguage(kWelcomeLetter)}, call.now);
}

int ExpAtLevel(const Call& call, int level) { return Found(call.tables.Find_LVT_Table(level)).m_iMinExp; }

/// Only the client knows a hero's exact battle point, which is about this many times its level's span.
int EstimatedRating(const Call& call, const Hero& hero) {
    constexpr double kPointsPerSpan = 115;
    return ToInt(kPointsPerSpan * Found(LevelRecordAt(call.tables, hero.m_Exp)).m_iNextLevelNeedExp);
}

/// Makes the team the party and the first decks, and starts the account's timers.
void Settle(Call& call, const Team& team) {
    Account& account = call.account;
    Decks& decks = account.m_Decks;
    std::ranges::transform(team, decks.m_Party.begin(), &Hero::m_UniqueIndex);
    for (const int deck : {kFirstPresetDeck, kFirstAreaDeck}) {
        std::ranges::copy(decks.m_Party, decks.m_Heroes.begin() + deck * kPartySize);
    }
    for (const Hero* hero : team) decks.m_BattleRating += EstimatedRating(call, *hero);
    decks.m_MaxBattleRating = decks.m_BattleRating;

    const Hero& master = *call.random.Pick(team);
    account.m_Progress.m_Exp = master.m_Exp;
    account.m_Progress.m_MasterCharIndex = master.m_CharIndex;
    account.m_Progress.m_MasterGrade = master.m_Grade;
    account.m_Last.m_FreeTicket = account.m_Last.m_KryptoniteMined = account.m_Last.m_TicketsMined = call.now;
}

/// A kind of that class from the two highest grades that the player could have met.
const CharTable& KindFor(Call& call, ArmyType army, int grade) {
    const int best = std::min(grade, kTopBornGrade);
    std::vector<const CharTable*> kinds;
    for (const CharTable& kind : call.tables.m_CHT) {
        const int born = kind.m_DefaultGrade;
        if (kind.IsHero() && kind.m_ArmyType == army && born <= best && born >= best - 1) kinds.push_back(&kind);
    }
    Require(!kinds.empty());
    return *call.random.Pick(kinds);
}

/// A team of one hero of each class at that level, and the stages that such a team would have cleared.
void Advance(Call& call, int level) {
    const int grade = (level + kLevelsPerGrade - 1) / kLevelsPerGrade;
    Team team{};
    for (int slot = 0; slot < kPartySize; ++slot) {
        team[slot] = &call.GrantHero(KindFor(call, static_cast<ArmyType>(slot), grade), grade);
        team[slot]->m_Exp = ExpAtLevel(call, level);
    }
    Settle(call, team);

    Progress& progress = call.account.m_Progress;
    for (int floor = 0; floor <= kLatestClearedFloor; ++floor) {
        if (Found(call.tables.Find_SST_Table(floor)).m_iMonsterLevel >= level) break;
        progress.m_MaxClearNormalStage = floor;
    }
    progress.m_StageStartCount = 3 * (progress.m_MaxClearNormalStage + 1);
}

/// For each grade: twins at their level cap, to fuse, and fresh heroes to feed.
void GrantSpareHeroes(Call& call) {
    constexpr int kTwinsPerGrade = 6;
    constexpr int kOthersPerGrade = 9;
    for (int grade = kTopGrade; grade >= 1; --grade) {
        const int born = std::min(grade, kTopBornGrade);
        const CharTable& twin = call.RandomKind(born);
        for (int i = 0; i < kTwinsPerGrade; ++i) call.GrantHero(twin, grade).m_Exp = MaxExpOfGrade(call.tables, grade);
        for (int i = 0; i < kOthersPerGrade; ++i) call.GrantHero(call.RandomKind(born), grade);
    }
}

/// A veteran has made every piece up to the tier below the last, but for the knight's sword and shield: the sword is
/// left for the equipment room to begin with, and without the shield's haste the knight does not outrun the princess.
void GrantEquipment(Call& call) {
    constexpr int kBestTierMade = 8;
    const int sword = GameTableManager::GetArmorPos(ArmyType::Knight, 0);
    const int shield = GameTableManager::GetArmorPos(ArmyType::Knight, 3);
    for (const MaterialMixTable& recipe : call.tables.m_MIX) {
        if (recipe.m_iResultType != MaterialMixTable::kEquipment) continue;
        if (recipe.m_Armor_Pos == sword || recipe.m_Armor_Pos == shield) continue;
        if (recipe.m_ArrayIndex <= kBestTierMade) call.account.m_Belongings.m_Equipment.Set(recipe.m_iIndex, 1);
    }
}

/// The party has been enchanted to the top and trained for a long time, and the pets have reached their last level.
void Strengthen(Call& call) {
    constexpr int kPartySkillLevel = 50;
    Account& account = call.account;
    for (const int unique : account.m_Decks.m_Party) {
        Hero& hero = account.m_Heroes.at(unique);
        hero.m_EnchantLevel = kMaxEnchantLevel;
        hero.m_SkillLevel = kPartySkillLevel;
    }
    account.m_Belongings.m_PetExp = static_cast<float>(call.tables.m_PLT.Records().back()->m_iMinExp);
    GrantEquipment(call);
}

}  // namespace

void SetUpNewcomer(Call& call) {
    // The first four kinds of the character table are the starters.
    Team team{};
    for (int slot = 0; slot < kPartySize; ++slot) team[slot] = &call.GrantHero(Found(call.tables.Find_CHT_Table(slot)));
    Settle(call, team);
    call.account.m_Progress.m_MasterCharIndex = team[0]->m_CharIndex;
    Fill(call.account, {.m_Gold = 20'000, .m_Rubies = 300, .m_Tickets = 100, .m_Others = 0});
    call.account.m_Belongings.m_SummonStones.m_Values = {10, 5, 2, 1, 0};
    call.account.m_Belongings.m_Equipment.Set(kFirstPrincessCostume, 1);
    call.account.m_Friendships.m_StartingFriends = kNewcomerFriends;
    Welcome(call);
}

void SetUpSeededPlayer(Call& call, int number) {
    constexpr int kLevelsApart = 2;
    Account& account = call.account;
    account.m_NickName = SeededNickName(number, call.world.Index());
    account.m_Greeting = call.random.Pick(kGreetings);
    const int level = 2 + kLevelsApart * number + call.random.Range(0, number / 2 + 1);
    Advance(call, level);
    Fill(account, {.m_Gold = 5'000 * level, .m_Rubies = 40 * level, .m_Tickets = 30, .m_Others = level / 10});
    account.m_Last.m_Login = call.now - call.random.Range(kSecondsPerMinute, kSecondsPerDay);
}

std::string_view SeededNickName(int number, int world) {
    // Each world deals the names differently.
    return kNames[(number + 7 * world) % kNames.size()];
}

void SetUpVeteran(Call& call) {
    constexpr int kVeteranDresses = 12;
    Account& account = call.account;
    account.m_NickName = call.world.NicknameTaken("Veteran") ? "Vet" + WireText(account.m_Identity.m_ID) : "Veteran";
    account.m_Rewards.m_LevelBonusResets = 3;
    // Two and a half steps of every achievement, one of them paid on every other record.
    Rewards& rewards = account.m_Rewards;
    for (int place = 0; place < call.tables.m_ACV.SlotCount(); ++place) {
        const AchievementTable* achievement = call.tables.m_ACV.At(place);
        if (!achievement) continue;
        rewards.m_Achievements.Set(place, achievement->NeedCnts * 5 / 2);
        rewards.m_AchievementTally.Set(place, rewards.m_Achievements[place]);
        rewards.m_AchievementSteps.Set(place, place % 2);
    }
    account.m_JoinsSeededClan = true;
    account.m_Friendships.m_StartingFriends = kVeteranFriends;
    Advance(call, MaxLevelOfGrade(kTopGrade));
    Strengthen(call);
    GrantSpareHeroes(call);
    Fill(account, {.m_Gold = 900'000'000, .m_Rubies = 90'000, .m_Tickets = 500, .m_Others = 2'000});

    Belongings& owned = account.m_Belongings;
    for (const auto& item : call.tables.m_MIT) owned.m_Materials.Set(item.m_iIndex, 20);
    for (const auto& stone : call.tables.m_SUT) owned.m_SummonStones.Set(stone.m_iIndex, 30);
    for (const auto& rune : call.tables.m_RNT) owned.m_Runes.Set(rune.m_iIndex, rune.iEnchant == 0 ? 2 : 0);
    for (const auto& weapon : call.tables.m_SWT) owned.m_Weapons.Set(weapon.m_iIndex, weapon.m_iEnchant == 0 ? 2 : 0);
    for (const auto& [uniqueIndex, hero] : account.m_Heroes) owned.m_CardPieces.Add(hero.m_CharIndex, 20);
    owned.m_PetLevels.m_Values = {5, 3, 1};
    for (int dress = 0; dress < kVeteranDresses; ++dress) owned.m_Equipment.Set(kFirstPrincessCostume + dress, 1);
    // Enough to sew the next dress.
    if (const MaterialMixTable* next = call.tables.Find_MIX_Table(kFirstPrincessCostume + kVeteranDresses)) {
        for (size_t i = 0; i < next->m_NeedItemsIndex.size() && i < next->m_NeedItemsCnt.size(); ++i) {
            owned.m_Materials.Add(next->m_NeedItemsIndex[i], next->m_NeedItemsCnt[i]);
        }
    }
    Welcome(call);
    // His seeded clan fought its boss before he came: its medals wait for him, but no chair duel's prize.
    account.Deliver({.m_Kind = "GuildBossReward", .m_Amount = 300}, call.now);
    account.m_Today = {.m_Day = DayNumber(call.now), .m_LoginRewardPaid = true};
}

}  // namespace crownlane::server
