#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "frame/Main.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/TestClient.h"

namespace crownlane {

/// The game with no battle running, and records made to measure, so that no test of a rule depends on the balance.
/// Every level spans 100: a level's attack is 200, and a hero's level hit points are 1000.
class Arena : public testing::Test {
protected:
    Arena();

    /// Of grade 1 and the element water, with a one-hit attack that lands at once and a skill of twice its strength.
    HeroPtr Hero(ArmyType armyType = ArmyType::Knight);
    HeroPtr Monster(bool hasSkill = false);
    /// Puts it on the field, where it stands still. It deals no critical hits.
    Heron& Place(const HeroPtr& hero, bool isAlly, float x = 0, int group = 0, bool isEndLine = false);

    // Each makes a record, and answers its index.
    int Rune(RuneBuffArrayType effect, float value);
    int Passive(PassiveArrayType effect, float value);
    int Pet(std::array<PetPassiveArrayType, 3> effects, std::array<float, 3> values);

    static AttackData Blow(Heron& from, Heron& to, double strength);
    static double& HP(Heron& unit) { return unit.m_CharStateValue.m_CurHP; }
    static double Lost(Heron& unit) { return unit.m_CharStateValue.m_BuffDefaultHP - HP(unit); }

    TestClient m_Game;
    GameTableManager& m_Tables = *Main::m_GameTableManager;
    BattleManager& m_Battle = *Main::m_BattleManager;
    Stage& m_Room = *Main::m_Stage;
    StageStateTable m_Stage{.m_iMonsterLevel = 14};
    SkillTable* m_Attack;
    SkillTable* m_Skill;

private:
    std::deque<CharTable> m_Kinds;
};

}  // namespace crownlane
