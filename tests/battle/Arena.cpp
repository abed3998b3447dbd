#include "tests/battle/Arena.h"

namespace crownlane {
namespace {

template <class Record>
int Append(Table<Record>& table, Record record) {
    const int index = table.SlotCount();
    table.Append(index, std::move(record));
    return index;
}

}  // namespace

Arena::Arena() {
    m_Tables.LoadGameTable();
    m_Tables.m_LVT = {};
    for (int level = 1; level < 400; ++level) m_Tables.m_LVT.Append(level, {level, 100, 100 * (level - 1)});
    m_Room.m_CurSST = &m_Stage;

    SkillTable plain{
        .m_Index = m_Tables.m_SKT.SlotCount(), .m_AttackMultiple = 2, .m_AttackCnt = 1, .m_MultiTargetType = 1};
    m_Attack = m_Tables.Find_SKT_Table(Append(m_Tables.m_SKT, plain));
    ++plain.m_Index;
    m_Skill = m_Tables.Find_SKT_Table(Append(m_Tables.m_SKT, plain));
}

HeroPtr Arena::Hero(ArmyType armyType) {
    CharTable& kind = m_Kinds.emplace_back(*m_Tables.Find_CHT_Table(0));
    kind.m_DefaultGrade = 1;
    kind.m_ArmyType = armyType;
    kind.m_Elements = 0;
    kind.m_SkillIndexs = {m_Attack->m_Index, -1, -1, m_Skill->m_Index};
    return std::make_shared<CharInvenData>(CharInvenData{.pCHT = &kind});
}

HeroPtr Arena::Monster(bool hasSkill) {
    HeroPtr monster = Hero();
    monster->pCHT->m_isMonster = true;
    if (!hasSkill) monster->pCHT->m_SkillIndexs[kSkillSlot] = -1;
    return monster;
}

Heron& Arena::Place(const HeroPtr& hero, bool isAlly, float x, int group, bool isEndLine) {
    Heron& unit = m_Battle.AddChar(hero, isAlly, group, isEndLine);
    unit.GetNode().SetPosition({x, 0});
    unit.SetState(HeronState::None);
    unit.m_StunTime = 0;
    unit.m_CharStateValue.m_CurCriticalPercent = 0;
    return unit;
}

int Arena::Rune(RuneBuffArrayType effect, float value) {
    return Append(m_Tables.m_RNT, {.RuneEffects = effect, .RuneEffectsValue = value});
}

int Arena::Passive(PassiveArrayType effect, float value) {
    return Append(m_Tables.m_PSV, {.m_iPSVType = {effect, PassiveArrayType::None}, .m_iPSVValue = {value, 0}});
}

int Arena::Pet(std::array<PetPassiveArrayType, 3> effects, std::array<float, 3> values) {
    return Append(m_Tables.m_PET, {.m_PassiveType = effects, .m_PassiveValue = values});
}

AttackData Arena::Blow(Heron& from, Heron& to, double strength) {
    return AttackData{.m_fDefalutAttackStr = strength}.Echo(nullptr, &from, &to);
}

}  // namespace crownlane
