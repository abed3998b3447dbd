#pragma once

namespace crownlane {

// The tables and the server store these by number: never reorder them.

/// A character's class.
enum class ArmyType { Knight, Archer, Magician, Healer, Princess, Pet, Rovoduvad };

/// How a skill picks its target.
enum class SearchTargetType { None = -1, Near, WeekEnemy, StrongEnemy, WeekAlly };

/// Where a projectile lands.
enum class ArrowArrivePosType { Fixed, TargetPos, AllyCenter, EnemyCenter, EnemyEnd };

/// What a hero's option or a piece of equipment improves.
enum class BuffArrayType {
    None = -1,
    MPCapacity,
    MPRecover,
    KnightNormalAttackSpeed,
    ArcherNormalAttackSpeed,
    MagicianNormalAttackSpeed,
    HealerNormalAttackSpeed,
    KnightSkillCoolTimeDown,
    ArcherSkillCoolTimeDown,
    MagicianSkillCoolTimeDown,
    HealerSkillCoolTimeDown,
    KnightCriticalPercentUp,
    ArcherCriticalPercentUp,
    MagicianCriticalPercentUp,
    HealerCriticalPercentUp,
    GoldDropPercentUp,
    EnemyHitBackDistanceIncrese,
    ItemDropPercentUp,
    GetExpIncrese,
    KnightAddATK,
    ArcherAddATK,
    MagicianAddATK,
    HealerAddATK,
    KnightSuckbloodPercent,
    KnightRevivalPercent,
    KnightSkillMpReduceValue,
    ArcherSkillMpReduceValue,
    MagicianSkillMpReduceValue,
    HealerSkillMpReduceValue,
    KnightAddHP,
    ArcherAddHP,
    MagicianAddHP,
    HealerAddHP,
};
inline constexpr int kBuffKinds = static_cast<int>(BuffArrayType::HealerAddHP) + 1;

/// What a rune or a special weapon does.
enum class RuneBuffArrayType {
    MPCapacity,
    SkillCoolTime,
    CriticalPercentUp,
    GoldDropPercentUp,
    ItemDropPercentUp,
    GetExpIncrese,
    AddATK,
    RevivalPercent,
    AddHP,
    CriticalDamageUp,
    DamageReturnPercent,
    AttackSpeed,
    CriticalDefence,
    BossAttackSpeedSlow,
    GetEnemeyMP,
    SuckbloodPercent,
    SkillAttackMultiple,
    SkillAttackCountUp,
    ReduceDamage,
    IgnoreDamage,
    SkillHitBackForce,
    MpReduceValue,
};

/// What a hero's passive does.
enum class PassiveArrayType {
    None = -1,
    ReduceSkillMP,
    IncreaseSkillMP,
    AddATK,
    AddHP,
    ReduceDamage,
    BossAttackSpeedSlow,
    AttackSpeed,
    DamageReturnPercent,
    SkillAttackMultiple,
    RedeceATKPercent,
    CriticalPercentUp,
    Skill1,
    SkillCoolTime,
    Skill2,
    SkillUseAllAllyHealPercent,
    SkillCriAddMP,
    ReduceAllyDamage,
    IncreaseAllyHealPercent,
    AllyReduceSkillMP,
    nCountSkillNoMP,
    AddATKPercent,
    SkillCriGetEnemyMP,
    Skill3,
    SkillCriStunPercent,
    AllyCriticalPercentUp,
    CriticalDamageUp,
};

/// What a pet gives its party.
enum class PetPassiveArrayType {
    None = -1,
    GoldDropPercentUp,
    ItemDropPercentUP,
    AddHPPercent,
    AddMPPercent,
    CriticalDefence,
    AttackDamagePercentUp,
    SuckbloodPercent,
    DamageReturnPercent,
    CriticalPercentUp,
    InchantStoneDropPercentUp,
};

}  // namespace crownlane
