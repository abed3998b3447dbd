/*
 * Derives a unit's default combat numbers from its level, its class and the kind of stage, then
 * lets Reset lay the bonuses on top. Attack and HP start from the roster's figures for the level
 * and are multiplied in place by the class, monster and mode factors, so each step builds on the
 * one before. The stage and the battle's start record must be set up beforehand, as both are read
 * here. RateHero takes the same path with a temporary block.
 */
#include "battle/rules/CharStateValue.h"

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

constexpr float kBaseCriticalPercent = 10;
constexpr int kSiegeMonsterLevel = 250;
constexpr int kDamageTrialMonsterLevel = 10;
constexpr int kIntroBossLevel = 50;
constexpr double kDuelHPFactor = 70;

// By `ArmyType`. A monster's two factors come on top of those of the hero of its class.
// clang-format off
constexpr ClassStats kMonsterStats[] = {
    {260, 1,    300, 0.25f, 0.5},
    {450, 1.2f, 270, 0.25f, 1},
    {450, 4,    255, 0.25f, 1},
    {500, 2,    270, 0.25f, 1},
    {500, 2,    285, 0.25f, 1},
    {500, 2,    285, 0.25f, 1},
    {260, 1,    330, 0.5f,  0.5},
};
// clang-format on

void Apply(const ClassStats& stats, CharStateValue& block) {
    block.m_DefaultAttackRange = stats.m_Range;
    block.m_DefaultAttackInterval = stats.m_Interval;
    block.m_DefaultMoveSpeed = stats.m_MoveSpeed;
    // Range, interval and speed are replaced by a second call, while these two factors pile up: a
    // monster row's 0.25 leaves a quarter of what the hero row gave.
    block.m_DefaultNormalAttackStr *= stats.m_AttackFactor;
    block.m_DefaultHP *= stats.m_HPFactor;
}

// The mode's own level wins over everything else, then come the fixed levels of sieges and damage
// trials, and last the stage table. The elite flags matter in normal stages only.
int PlainMonsterLevel(Stage& stage) {
    if (stage.Mode().m_MonsterLevel) return stage.Mode().m_MonsterLevel();
    if (IsLikeSiege(stage.m_StageType)) return kSiegeMonsterLevel;
    if (IsDamageTrial(stage.m_StageType)) return kDamageTrialMonsterLevel;
    const int level = stage.GetCurStageTable().m_iMonsterLevel;
    if (stage.m_StageType != StageType::Normal) return level;
    return StageMonsterLevel(level, stage.m_isEliteNormalDungeon, stage.m_isEliteDungeon);
}

int MonsterLevel(Stage& stage, const CharTable& kind, bool isBoss) {
    // In a siege without a level from its mode, plain monsters are level 250, those with a skill
    // 251 and the boss 252.
    if (isBoss) return stage.IsIntroBattle() ? kIntroBossLevel : PlainMonsterLevel(stage) + 2;
    return PlainMonsterLevel(stage) + (kind.HasSkill() ? 1 : 0);
}

/// A monster has just filled its level's gauge. Outside the level table it counts as the nearest level there is.
int MonsterExp(int level) {
    const CharLevelTable* record = Main::m_GameTableManager->Find_LVT_Table(level);
    if (record) return record->m_iMinExp + record->m_iNextLevelNeedExp;
    return level < 1 ? 0 : std::numeric_limits<int>::max();
}

void ScaleMonsterForMode(CharStateValue& block, StageType type) {
    const UserData& user = *Main::m_UserData;
    const bool isBoss = block.m_isEndLineBoss;
    float& attack = block.m_DefaultNormalAttackStr;
    double& hp = block.m_DefaultHP;
    // Kept from before the boss and plain factors, because several modes below replace the attack
    // while their HP factors still multiply. In the infinity dungeon a plain monster ends at 50
    // times the attack and 5 * 5 = 25 times the HP, a boss at 50 and 8 * 5 = 40.
    const float baseAttack = attack;

    if (isBoss) {
        block.m_DefaultAttackRange *= 1.2f;
        attack *= type == StageType::Raid ? 44 : 8;
        hp *= type == StageType::Raid ? 50 : 8;
    } else if (type != StageType::Raid) {
        attack *= 6;
        hp *= 5;
    }

    // This boss's HP comes from the start record and not from its level, so all HP factors so far
    // are dropped.
    if (isBoss && (IsLikeSiege(type) || IsTimeAttack(type))) {
        attack = baseAttack * user.m_CurAzitDefaultAttackStrMulti;
        hp = static_cast<double>(Main::m_BattleManager->m_ClientStageStartInfo.m_RaidBossMaxHP);
    } else if (type == StageType::InfinityDungeon) {
        attack = baseAttack * 50;
        hp *= 5;
    } else if (type == StageType::TestTower) {
        attack = baseAttack * 25;
        hp *= 10;
    } else if (type == StageType::RubyDungeon) {
        attack = baseAttack * 25;
    } else if (type == StageType::DayDungeon) {
        // With both multipliers at 1, a plain monster has a quarter of its base attack and 5 * 0.1
        // = half its base HP; a boss has its whole attack and 8 times the HP.
        attack = baseAttack * user.m_CurDayDungeonAttackStrMulti * (isBoss ? 1 : 0.25f);
        hp = hp * user.m_CurDayDungeonHPMulti * (isBoss ? 1 : 0.1);
    }
}

}  // namespace

void CharStateValue::SetDefaultState(const CharInvenData& hero, bool isAlly, int group, bool isEndLine) {
    Stage& stage = *Main::m_Stage;
    const CharacterManager& roster = *Main::m_CharacterManager;
    const CharTable& kind = *hero.pCHT;
    m_isAlly = isAlly;
    m_Group = group;
    m_pCharInvenData = &hero;
    m_isEndLineBoss = kind.m_isMonster && kind.HasSkill() && isEndLine;

    // The experience is changed in a local copy; m_pCharInvenData keeps pointing at the caller's
    // record, which outlives this call.
    CharInvenData levelled = hero;
    if (kind.m_isMonster) {
        m_SettingCharLevel = MonsterLevel(stage, kind, m_isEndLineBoss);
        levelled.m_CurExp = MonsterExp(m_SettingCharLevel);
    } else {
        m_SettingCharLevel = roster.GetLevel(hero.m_CurExp);
    }
    m_DefaultNormalAttackStr = roster.GetLevelAttackStr(levelled);
    m_DefaultHP = roster.GetLevelHP(levelled);
    m_DefaultCriticalPercent = kBaseCriticalPercent;

    Apply(HeroClassStats(kind.m_ArmyType), *this);
    if (kind.m_isMonster) {
        // Army types past the end of the table share its last row.
        Apply(kMonsterStats[std::min(static_cast<size_t>(kind.m_ArmyType), std::size(kMonsterStats) - 1)], *this);
        if (!stage.IsIntroBattle()) {
            ScaleMonsterForMode(*this, stage.m_StageType);
        } else if (m_isEndLineBoss) {
            // Plain monsters of the intro battle keep their class numbers unscaled.
            m_DefaultNormalAttackStr *= 12;
            m_DefaultHP *= 1000;
        }
    } else if (IsDuel(stage.m_StageType)) {
        m_DefaultHP *= kDuelHPFactor;
    }
    // Comes last because it copies the finished defaults.
    Reset();
}

RatedNumbers CharStateValue::Rated() const {
    return {m_DefaultNormalAttackStr, m_CurNormalAttackStr, m_CurSkillAttackMultiple,
            m_fCurCriDamUp,           m_CurCriticalPercent, m_BuffDefaultHP};
}

RatedNumbers RateHero(const CharInvenData& hero) {
    CharStateValue state;
    state.SetDefaultState(hero, /*isAlly=*/true, /*group=*/0, /*isEndLine=*/false);
    return state.Rated();
}

}  // namespace crownlane
