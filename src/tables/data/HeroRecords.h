#pragma once

#include "tables/data/TableEnums.h"
#include "tables/data/TableTypes.h"

namespace crownlane {

/// The slot of `CharTable::m_SkillIndexs` that holds the skill; those before it are normal attacks.
inline constexpr int kSkillSlot = 3;

/// CHT: one kind of hero, monster, princess or pet.
struct CharTable {
    int m_Index = 0;
    int m_DefaultGrade = 0;
    bool m_isMonster = false;
    /// The grade-8 form of a kind born at grade 7.
    int m_DefaultGradeUpCHTIndex = 0;
    ArmyType m_ArmyType = ArmyType::Knight;
    /// Positions in SKT, -1 for none.
    std::array<int, kSkillSlot + 1> m_SkillIndexs{};
    /// Water 0, fire 1, wind 2, light 3, dark 4, earth 5.
    int m_Elements = 0;
    int m_FamilyIndex = 0;
    std::string m_FaceSpriteName;
    std::string illustFileName;
    int m_HPBarHeight = 0;
    std::string m_ModelName;
    LocalText m_CharName;
    /// A line of story.
    LocalText m_Exp;

    // Per account.
    bool m_isNew = false;
    int m_InAlbum = 0;
    int m_CharCardCnt = 0;

    bool HasSkill() const { return m_SkillIndexs[kSkillSlot] != -1; }
    /// Whether a player can own one: princesses, pets and Rovoduvad are no monsters either.
    bool IsHero() const { return !m_isMonster && m_ArmyType <= ArmyType::Healer; }
};

/// SKT: a normal attack or a skill.
struct SkillTable {
    int m_Index = 0;
    LocalText m_SkillName;
    LocalText m_Exp;
    /// Transparent for an attack that shows no banner.
    TableColor m_SkillTextGradientTopColor;
    TableColor m_SkillTextGradientBottomColor;
    SearchTargetType m_SearchTargetType = SearchTargetType::Near;
    float m_NeedMP = 0;
    ArrowArrivePosType m_ArrivePosType = ArrowArrivePosType::Fixed;
    /// Percent of the base speed; 0 hits at once.
    int m_ArrowSpeed = 0;
    bool m_isCurved = false;
    float m_AttackMultiple = 0;
    int m_AttackCnt = 0;
    float m_fAttackInterval = 0;
    bool m_isArriveFollowTarget = false;
    bool m_isMultiTarget = false;
    /// Which side an area skill touches: 1 is the caster's enemies.
    int m_MultiTargetType = 0;
    int m_MultiTargetRange = 0;
    std::string m_FireEffectName;
    std::string m_ArrowEffectName;
    std::string m_HitEffectName;
    std::string m_SkillIconName;
    int m_HitBackForce = 0;
};

/// LVT: one level.
struct CharLevelTable {
    int m_iLevel = 0;
    /// The level's span of experience, which is also the base of attack and hit points.
    int m_iNextLevelNeedExp = 0;
    int m_iMinExp = 0;
    int m_iRecommandPlayTime = 0;
    int m_iOneBattleGetExp = 0;
    int m_iDropLoop = 0;
    int m_iOneBattleGetGold = 0;
};

/// SLU: the gold it takes to raise a skill from this level to the next.
struct SkillLevelUpTable {
    int m_iLevel = 0;
    std::int64_t m_LevelUpPrice = 0;
};

/// BUF: a kind of random option.
struct BuffTable {
    /// A `BuffArrayType`, and the record's position.
    int m_BuffIndex = 0;
    bool m_isUse = false;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_RangeMin = 0;
    int m_RangeMax = 0;
    /// A short format; {0} is the value.
    std::string m_MiniShow;
    /// {0} and {1} are the ends of the range.
    KoreanAndEnglishText m_OptionDisplayText;
    LocalText m_BuffDisplayText;
};

/// PSV: a hero's passive.
struct PassiveTable {
    int m_iIndex = 0;
    int m_iCharDefaultGrade = 0;
    int m_iGrade = 0;
    std::array<PassiveArrayType, 2> m_iPSVType{};
    std::array<float, 2> m_iPSVValue{};
    bool m_isEx = false;
    LocalText m_Name;
    LocalText m_Explain;
    std::string m_IconFileName;
};

/// PST: a skill that a dress gives the princess.
struct PrincessSkillTable {
    int m_iIndex = 0;
    /// Haste 1, guard 2, damage 3, mana 4, critical chance 5.
    int m_SkillType = 0;
    float m_SkillValue = 0;
    float m_SkillTime = 0;
    float m_CoolTime = 0;
    std::string m_SkillIconFileName;
    LocalText m_Name;
    /// {0} is the time and {1} the value.
    LocalText m_Explain;
};

/// RNT: a rune of one grade and enchant level.
struct RuneTable {
    int m_iIndex = 0;
    int RuneGrade = 0;
    bool isUse = false;
    int iEnchant = 0;
    RuneBuffArrayType RuneEffects = RuneBuffArrayType::MPCapacity;
    float RuneEffectsValue = 0;
    LocalText m_Name;
    /// {0} is the value.
    LocalText m_Explain;

    // Per account.
    int m_CurCnt = 0;
    int m_NewCnt = 0;
};

/// The chance and cost of one enchant step.
struct EnchantPercentTable {
    int m_iIndex = 0;
    /// A rune's grade less one; 0 for every weapon.
    int m_iGrade = 0;
    /// The level that the step reaches.
    int m_iEnchant = 0;
    int m_iSuccesspercent = 0;
    int m_iNeedJewelCnt = 0;
    int m_iNeedEnchantStone = 0;
};

/// REP.
using RuneEnchantPercentTable = EnchantPercentTable;
/// WEP.
using WeaponEnchantPercentTable = EnchantPercentTable;

/// SWT: a special weapon at one enchant level.
struct SpecialWeaponTable {
    int m_iIndex = 0;
    /// Shared by the enchant levels of one weapon; counts from 1.
    int m_iCategory = 0;
    int m_iEnchant = 0;
    int m_DropGrade = 0;
    bool m_isUse = false;
    ArmyType m_ArmyType = ArmyType::Knight;
    RuneBuffArrayType m_WeaponEffect = RuneBuffArrayType::MPCapacity;
    float m_WeaponEffectValue = 0;
    KoreanAndEnglishText m_Effect_Exp;
    LocalText m_Name;
    std::string m_ImgFileName;
    std::string m_IconFileName;

    // Per account.
    int m_CurCnt = 0;
};

/// PET: a pet at one level.
struct PetTable {
    int m_iIndex = 0;
    int m_Category = 0;
    int m_Level = 0;
    std::array<PetPassiveArrayType, 3> m_PassiveType{};
    std::array<float, 3> m_PassiveValue{};
    int m_iCHT_Index = 0;
    int m_NeedLevel = 0;
    int m_NeedRuby = 0;
    std::string m_PetSpriteFileName;
    std::string m_PetModelName;
    LocalText m_Name;
    /// Elements 3 to 5 are the {1} of the three passives' texts.
    std::array<int, 6> TempValue{};
    /// The passives' texts, separated by commas; {0} is the value.
    LocalText m_BuffString;

    // Per account.
    int m_isUnlock = 0;
};

/// PLT: one level of the experience that all of a player's pets share.
struct PetLevelTable {
    int m_iLevel = 0;
    int m_iNextLevelNeedExp = 0;
    int m_iMinExp = 0;
    float m_fAddSecMP = 0;
};

}  // namespace crownlane
