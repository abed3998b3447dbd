#include "server/core/Commands.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

constexpr int kRubyBonus = 0;
/// Hero bonuses 1 to 3 give a hero of grade 5 to 7.
constexpr int kHeroGradeOffset = 4;
constexpr int kNoHero = -1;
constexpr int kTaken = 1;

/// The level is the one the server's experience reaches; a hero comes even when the inn is full.
Reply GetLevelBonus(Call& call) {
    Account& account = call.account;
    const int index = call.Int("LVBIndex");
    const Table<LevelBonusTable>& bonuses = call.tables.m_LVB;
    int place = 0;
    while (place < bonuses.SlotCount() && !(bonuses.At(place) && bonuses.At(place)->m_Index == index)) ++place;
    Require(place < bonuses.SlotCount());
    const LevelBonusTable& bonus = *bonuses.At(place);
    Counts& taken = account.m_Rewards.m_LevelBonuses;
    Require(taken[place] != kTaken && LevelAt(call.tables, account.m_Progress.m_Exp) >= bonus.m_Level);
    taken.Set(place, kTaken);
    if (bonus.RewardType == kRubyBonus) {
        account.Grant(Currency::Ruby, bonus.RewardCnt);
        return Row("", kNoHero, 0, 0, account.Rubies(), taken);
    }
    const int grade = bonus.RewardType + kHeroGradeOffset;
    const Hero& hero = call.GrantHero(call.RandomKind(grade), grade);
    return Row("", hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Grade, account.Rubies(), taken);
}

/// Spends a chance and clears every taken mark.
Reply ResetLevelBonus(Call& call) {
    Rewards& rewards = call.account.m_Rewards;
    Require(rewards.m_LevelBonusResets > 0, "2");
    --rewards.m_LevelBonusResets;
    rewards.m_LevelBonuses = {};
    return Row("", rewards.m_LevelBonusResets, call.account.Rubies(), rewards.m_LevelBonuses);
}

}  // namespace

void AddLevelBonusCommands(Commands& commands) {
    commands.m_Game["getlevelbonus"] = GetLevelBonus;
    commands.m_Game["resetlevelbonus"] = ResetLevelBonus;
}

}  // namespace crownlane::server
