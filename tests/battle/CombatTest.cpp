#include <algorithm>

#include "battle/projectile/Arrow.h"
#include "battle/projectile/ArrowManager.h"
#include "battle/unit/DamageNumManager.h"
#include "tests/battle/Arena.h"

namespace crownlane {
namespace {

using enum RuneBuffArrayType;

class Combat : public Arena {
protected:
    HeroPtr HeroWith(RuneBuffArrayType effect, float value) {
        HeroPtr hero = Hero();
        hero->m_RuneIndexes[0] = Rune(effect, value);
        return hero;
    }

    /// A knight's skill is worth 200 in all, and 202 with the resting damage factor.
    void Cast(Heron& from, Heron& to) {
        Main::m_ArrowManager->CreateArrow(from.CreateAttackData(&to, *m_Skill, kSkillSlot));
    }
};

TEST_F(Combat, ElementThenReduction) {
    const HeroPtr fire = HeroWith(ReduceDamage, 20.9f);
    fire->pCHT->m_Elements = 1;
    Heron& attacker = Place(Hero(), true);
    Heron& target = Place(fire, false);
    target.AddDamage(Blow(attacker, target, 1000), 0);
    EXPECT_EQ(Lost(target), 1200);
    EXPECT_EQ(m_Battle.m_fElementAdvantage, 440);
    EXPECT_EQ(m_Battle.m_fDPS, -1200);
    EXPECT_EQ(attacker.m_CharStateValue.m_OneStageAttackDamage, 1500);
}

TEST_F(Combat, CriticalsAreRaisedByPassivesAndBlockedOnlySoOften) {
    const HeroPtr hero = HeroWith(CriticalDamageUp, 50);
    hero->m_PassiveIndex = Passive(PassiveArrayType::AddATKPercent, 100);
    Heron& attacker = Place(hero, true);
    Heron& target = Place(HeroWith(CriticalDefence, 1), false);
    attacker.m_CharStateValue.m_CurCriticalPercent = 100;
    Cast(attacker, target);
    EXPECT_EQ(Lost(target), 200);
    Cast(attacker, target);
    EXPECT_NEAR(Lost(target), 200 + 202 * 2 * 2.5, 0.01);
}

TEST_F(Combat, DodgesReturnsAndRevivals) {
    Heron& thorny = Place(HeroWith(DamageReturnPercent, 100), true);
    Heron& dodger = Place(HeroWith(IgnoreDamage, 100), false);
    dodger.AddDamage(Blow(thorny, dodger, 100), 0);
    dodger.AddDamage(Blow(thorny, dodger, 10), 1);
    EXPECT_EQ(Lost(dodger), 10);

    Heron& alsoThorny = Place(HeroWith(DamageReturnPercent, 100), false);
    alsoThorny.AddDamage(Blow(thorny, alsoThorny, 100), 0);
    EXPECT_EQ(Lost(thorny), 100);
    EXPECT_EQ(Lost(alsoThorny), 100);

    Heron& undying = Place(HeroWith(RevivalPercent, 100), false);
    undying.AddHP(-1e9);
    EXPECT_FALSE(undying.isDie());
    EXPECT_EQ(HP(undying), 300);
}

TEST_F(Combat, HealsStayInTheGroupAndLifeStealIgnoresCriticals) {
    (m_Battle.m_AllyCharsList[2] = Hero())->m_PassiveIndex = Passive(PassiveArrayType::IncreaseAllyHealPercent, 50);
    Heron& hurt = Place(HeroWith(SuckbloodPercent, 10), true);
    HP(hurt) = 1000;
    hurt.AddDamage(Blow(Place(Hero(), true, 0, 1), hurt, 100), 0);
    EXPECT_EQ(HP(hurt), 1000);
    hurt.AddDamage(Blow(Place(Hero(), true), hurt, 100), 0);
    EXPECT_EQ(HP(hurt), 1150);

    hurt.m_CharStateValue.m_CurCriticalPercent = 100;
    Cast(hurt, Place(Monster(), false));
    EXPECT_EQ(HP(hurt), 1180);
    hurt.AddHP(1e9);
    EXPECT_EQ(Lost(hurt), 0);
}

TEST_F(Combat, ExtraHitsNeverChangeASkillsTotal) {
    Heron& attacker = Place(HeroWith(SkillAttackCountUp, 2), true);
    for (const int hits : {1, 3}) {
        m_Skill->m_AttackCnt = hits;
        Heron& target = Place(Monster(), false);
        Cast(attacker, target);
        EXPECT_NEAR(Lost(target), hits == 1 ? 202 : 202.0 / 5, 0.01);
        m_Game.Play(1);
        EXPECT_NEAR(Lost(target), 202, 0.01);
    }
}

TEST_F(Combat, EveryFlightArrivesAndAPiercingOneHitsEachEnemyOnce) {
    Heron& attacker = Place(Hero(), true);
    for (const int speed : {50, 400, 3000}) {
        for (const bool curved : {false, true}) {
            m_Skill->m_ArrowSpeed = speed;
            m_Skill->m_isCurved = curved;
            Heron& target = Place(Monster(), false, 333);
            Cast(attacker, target);
            m_Game.Play(3);
            EXPECT_NEAR(Lost(target), 202, 0.01) << speed << " " << curved;
            target.Disable();
        }
    }

    *m_Skill = {.m_ArrivePosType = ArrowArrivePosType::EnemyEnd,
                .m_ArrowSpeed = 100,
                .m_AttackMultiple = 2,
                .m_AttackCnt = 1,
                .m_MultiTargetType = 1,
                .m_MultiTargetRange = 80};
    Heron& near = Place(Monster(), false, 200);
    Heron& far = Place(Monster(), false, 600);
    Cast(attacker, near);
    m_Game.Play(2);
    EXPECT_NEAR(Lost(near), 202, 0.01);
    EXPECT_NEAR(Lost(far), 202, 0.01);
    EXPECT_EQ(Lost(attacker), 0);
    EXPECT_EQ(std::ranges::count(Main::m_ArrowManager->m_ArrowList, true, &Arrow::m_Enable), 0);
}

TEST_F(Combat, ACriticalSkillsPassiveActsOncePerCast) {
    const HeroPtr hero = Hero();
    hero->m_PassiveIndex = Passive(PassiveArrayType::SkillCriAddMP, 7);
    Heron& attacker = Place(hero, true);
    attacker.m_CharStateValue.m_CurCriticalPercent = 100;
    m_Skill->m_AttackCnt = 4;
    Main::m_BattleMPManager->m_MaxMP[0] = 200;
    Cast(attacker, Place(Monster(), false));
    m_Game.Play(1);
    EXPECT_EQ(Main::m_BattleMPManager->m_CurMP[0], 7);
}

TEST_F(Combat, Targeting) {
    Heron& knight = Place(Hero(), true);
    Place(Hero(ArmyType::Pet), false, 10);
    Heron& first = Place(Hero(), false, 200);
    Place(Hero(), false, -200);
    Heron& frail = Place(Hero(ArmyType::Healer), false, 700);
    HP(first) = 1;

    EXPECT_EQ(m_Battle.SearchNearTarget(knight, false), &first);
    EXPECT_EQ(m_Battle.SearchWeekTarget(knight, false), &first);
    EXPECT_EQ(m_Battle.SearchWeekTarget(knight, true), &frail);
    EXPECT_EQ(m_Battle.SearchStrongTarget(knight, true), &first);
    EXPECT_EQ(m_Battle.SearchNearTarget(frail, true), nullptr);
    EXPECT_EQ(m_Battle.SearchWeekAllyTarget(knight, false), nullptr);
    EXPECT_EQ(m_Battle.SearchWeekAllyTarget(frail, false), &first);
}

TEST_F(Combat, ASkillCancelsTheBossesCast) {
    Heron& knight = Place(Hero(), true);
    Heron& boss = Place(Monster(true), false, 100, 0, true);
    boss.SetState(HeronState::Battle);
    boss.m_UseSkillOn = true;
    m_Game.Play(kFrameSeconds);
    ASSERT_EQ(boss.m_iCurSkillArrayIndex, kSkillSlot);

    Cast(knight, boss);
    boss.m_fAttackInterval = 100;
    m_Game.Play(3);
    EXPECT_EQ(Lost(knight), 0);
}

TEST_F(Combat, TheBossesDeathWinsTheBattleAndEarnsTheDrops) {
    m_Battle.SetServerStageStartInfo({.m_ItemDropCnt = {2, 0, 1}});
    Heron& escort = Place(Monster(), false);
    Place(Monster(true), false, 0, 0, true).AddHP(-1e9);
    m_Game.Play(kFrameSeconds);
    EXPECT_TRUE(escort.isDie());
    EXPECT_EQ(m_Battle.m_ClientStageStartInfo.m_isClear, 1);
    EXPECT_EQ(m_Battle.m_ClientStageStartInfo.CreateItemDropCntStr(), "2,0,1,0");
    m_Game.Play(3.1f);
    EXPECT_FALSE(escort.m_isUse);
}

TEST_F(Combat, NothingOfABattleOutlivesReset) {
    m_Room.m_StageType = StageType::Azit;
    m_Battle.SetServerStageStartInfo({.m_RaidBossMaxHP = 1'000'000});
    m_Skill->m_HitBackForce = 90;
    Heron& boss = Place(Monster(true), false, 0, 0, true);
    Heron& knight = Place(Hero(), true);
    for (int i = 0; i < 20; ++i) Cast(knight, boss);
    EXPECT_EQ(Main::m_DamageNumManager->m_DamageNumList.size(), 11u);
    EXPECT_EQ(m_Battle.m_AzitBattleBoss, &boss);

    m_Battle.Reset();
    EXPECT_EQ(m_Battle.m_AzitBattleBoss, nullptr);
    Heron& reused = Place(Hero(), true, -300);
    ASSERT_EQ(&reused, &boss);
    m_Game.Play(1);
    EXPECT_EQ(reused.X(), -300);
    EXPECT_FALSE(reused.m_HitMoveing);
}

}  // namespace
}  // namespace crownlane
