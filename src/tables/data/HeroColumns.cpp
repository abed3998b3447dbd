// The columns of the tables of heroes and what they carry.

#include "tables/data/GameTableFile.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// Serves both REP and WEP, whose record types are aliases of one struct. A column added here is
// therefore expected in both files.
void ReadEnchantStep(TableRow& row, EnchantPercentTable& step) {
    row.Read(step.m_iIndex, step.m_iGrade, step.m_iEnchant, step.m_iSuccesspercent, step.m_iNeedJewelCnt,
             step.m_iNeedEnchantStone);
}

/// A file may write the second and third grade as 4 and 10.
int RuneGradeOf(int cell) { return cell == 4 ? 2 : cell == 10 ? 3 : cell; }

}  // namespace

Table<CharTable> GameTableManager::Load_CHT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&CharTable::m_Index, [](TableRow& row, CharTable& kind) {
        // The arguments stand in the order of the file's cells, and kUnusedCell holds the place of
        // a cell that is not kept. Leaving it out would shift every later field by one cell. The
        // per-account fields are not read and keep their defaults.
        row.Read(kind.m_Index, kind.m_DefaultGrade, kind.m_isMonster, kUnusedCell, kind.m_DefaultGradeUpCHTIndex,
                 kind.m_ArmyType, kind.m_SkillIndexs, kind.m_Elements, kind.m_FamilyIndex, kind.m_FaceSpriteName,
                 kind.illustFileName, kind.m_HPBarHeight, kind.m_ModelName, kind.m_CharName, kind.m_Exp);
    });
}

Table<SkillTable> GameTableManager::Load_SKT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&SkillTable::m_Index, [](TableRow& row, SkillTable& skill) {
        // Two cells between the index and the name are passed over, so the name comes from the
        // fourth cell.
        row.Read(skill.m_Index, kUnusedCell, kUnusedCell, skill.m_SkillName, skill.m_Exp,
                 skill.m_SkillTextGradientTopColor, skill.m_SkillTextGradientBottomColor, skill.m_SearchTargetType,
                 skill.m_NeedMP, skill.m_ArrivePosType, skill.m_ArrowSpeed, skill.m_isCurved, skill.m_AttackMultiple,
                 skill.m_AttackCnt, skill.m_fAttackInterval, skill.m_isArriveFollowTarget, skill.m_isMultiTarget,
                 skill.m_MultiTargetType, skill.m_MultiTargetRange, skill.m_FireEffectName, skill.m_ArrowEffectName,
                 skill.m_HitEffectName, skill.m_SkillIconName, skill.m_HitBackForce);
    });
}

Table<CharLevelTable> GameTableManager::Load_LVT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&CharLevelTable::m_iLevel, [](TableRow& row, CharLevelTable& level) {
        // All seven fields are int, so swapping two of them would still compile. The second and
        // third matter most to prices: GradeWorth takes m_iNextLevelNeedExp, and GradeUpGoldPrice
        // takes m_iMinExp.
        row.Read(level.m_iLevel, level.m_iNextLevelNeedExp, level.m_iMinExp, level.m_iRecommandPlayTime,
                 level.m_iOneBattleGetExp, level.m_iDropLoop, level.m_iOneBattleGetGold);
    });
}

Table<SkillLevelUpTable> GameTableManager::Load_SLU_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&SkillLevelUpTable::m_iLevel, [](TableRow& row, SkillLevelUpTable& step) {
        row.Read(step.m_iLevel);
        // The price is a 64-bit field with a rounding reader of its own, so it cannot join the
        // Read above. Each call goes on at the next cell, which is why the level has to be read
        // first.
        step.m_LevelUpPrice = row.NextRoundedLong();
        // 0 is accepted as a price. A negative one would turn the cost of a skill level into a
        // gain, so the row is reported as faulty.
        if (step.m_LevelUpPrice < 0) row.Fail("a price cannot be below 0");
    });
}

Table<BuffTable> GameTableManager::Load_BUF_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&BuffTable::m_BuffIndex, [](TableRow& row, BuffTable& option) {
        // m_RangeMax becomes the divisor in OptionPercent, which passes over an option where it is
        // 0. Such a row still loads here, but adds nothing to a hero's percentage.
        row.Read(option.m_BuffIndex, option.m_isUse, option.m_ArmyType, option.m_RangeMin, option.m_RangeMax,
                 option.m_MiniShow, option.m_OptionDisplayText, kUnusedCell, option.m_BuffDisplayText);
    });
}

Table<PassiveTable> GameTableManager::Load_PSV_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&PassiveTable::m_iIndex, [](TableRow& row, PassiveTable& passive) {
        // Types and values alternate in the file, as type, value, type, value. The array elements
        // are therefore named one by one; passing each array whole would ask for both types before
        // the first value.
        row.Read(passive.m_iIndex, passive.m_iCharDefaultGrade, passive.m_iGrade, passive.m_iPSVType[0],
                 passive.m_iPSVValue[0], passive.m_iPSVType[1], passive.m_iPSVValue[1], passive.m_isEx, passive.m_Name,
                 passive.m_Explain, passive.m_IconFileName);
    });
}

Table<PrincessSkillTable> GameTableManager::Load_PST_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&PrincessSkillTable::m_iIndex, [](TableRow& row, PrincessSkillTable& skill) {
        // The value comes before the time here, while the text in m_Explain numbers them the other
        // way round, {0} for the time and {1} for the value.
        row.Read(skill.m_iIndex, skill.m_SkillType, skill.m_SkillValue, skill.m_SkillTime, skill.m_CoolTime,
                 skill.m_SkillIconFileName, skill.m_Name, skill.m_Explain);
    });
}

Table<RuneTable> GameTableManager::Load_RNT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&RuneTable::m_iIndex, [](TableRow& row, RuneTable& rune) {
        row.Read(rune.m_iIndex, rune.RuneGrade, rune.isUse, rune.iEnchant, rune.RuneEffects, kUnusedCell,
                 rune.RuneEffectsValue, rune.m_Name, rune.m_Explain);
        // Has to follow the Read, which puts the raw cell into RuneGrade. A cell of 4 becomes
        // grade 2 and 10 becomes 3, while 1, 2 and 3 stay as they are, so files in either notation
        // give the same grades.
        rune.RuneGrade = RuneGradeOf(rune.RuneGrade);
    });
}

Table<RuneEnchantPercentTable> GameTableManager::Load_REP_CSVFile(std::string_view file) const {
    // The key is named through EnchantPercentTable because RuneEnchantPercentTable is another name
    // for that struct, which also lets ReadEnchantStep be passed as it is.
    return Open(file).ReadTable(&EnchantPercentTable::m_iIndex, ReadEnchantStep);
}

Table<WeaponEnchantPercentTable> GameTableManager::Load_WEP_CSVFile(std::string_view file) const {
    // Weapon rows need a grade cell as well, although it is 0 for each of them, because the shared
    // reader takes it before the enchant level.
    return Open(file).ReadTable(&EnchantPercentTable::m_iIndex, ReadEnchantStep);
}

Table<SpecialWeaponTable> GameTableManager::Load_SWT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&SpecialWeaponTable::m_iIndex, [](TableRow& row, SpecialWeaponTable& weapon) {
        // A row is one enchant level of a weapon, so m_iIndex differs between the levels while
        // m_iCategory ties them together. m_CurCnt belongs to the account and stays 0 here.
        row.Read(weapon.m_iIndex, weapon.m_iCategory, weapon.m_iEnchant, weapon.m_DropGrade, weapon.m_isUse,
                 weapon.m_ArmyType, weapon.m_WeaponEffect, weapon.m_WeaponEffectValue, weapon.m_Effect_Exp,
                 weapon.m_Name, weapon.m_ImgFileName, weapon.m_IconFileName);
    });
}

Table<PetTable> GameTableManager::Load_PET_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&PetTable::m_iIndex, [](TableRow& row, PetTable& pet) {
        // The three passives are written as pairs of type and value, hence the single elements.
        // TempValue is passed whole and must stay between the name and m_BuffString, whose {1} is
        // filled from its last three elements.
        row.Read(pet.m_iIndex, pet.m_Category, pet.m_Level, pet.m_PassiveType[0], pet.m_PassiveValue[0],
                 pet.m_PassiveType[1], pet.m_PassiveValue[1], pet.m_PassiveType[2], pet.m_PassiveValue[2],
                 pet.m_iCHT_Index, kUnusedCell, pet.m_NeedLevel, pet.m_NeedRuby, pet.m_PetSpriteFileName,
                 pet.m_PetModelName, pet.m_Name, pet.TempValue, pet.m_BuffString);
    });
}

Table<PetLevelTable> GameTableManager::Load_PLT_CSVFile(std::string_view file) const {
    return Open(file).ReadTable(&PetLevelTable::m_iLevel, [](TableRow& row, PetLevelTable& level) {
        // Starts like an LVT row with level, span and least experience, but the fourth cell is a
        // float.
        row.Read(level.m_iLevel, level.m_iNextLevelNeedExp, level.m_iMinExp, level.m_fAddSecMP);
    });
}

Table<WeaponTable> GameTableManager::Load_WPT_CSVFile(std::string_view file) const {
    // The key is weapon_id, so a weapon's type and level are plain data and may repeat between
    // rows.
    return Open(file).ReadTable(&WeaponTable::weapon_id, [](TableRow& row, WeaponTable& weapon) {
        row.Read(weapon.weapon_id, weapon.weapon_type, weapon.weapon_lv);
    });
}

}  // namespace crownlane
