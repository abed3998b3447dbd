/*
 * Checks battle figures against fixed expected numbers. The BattleRules tests hand plain arguments
 * to rule functions. The Stats tests run in the Arena fixture: they alter its room, stage, battle
 * or heroes, then read the result. Many go through Block, which computes a new state block from
 * whatever the fixture and the globals behind Main hold at that moment, so each setting must be in
 * place before the call that should see it. Pools and groups keep state between calls, so there
 * the order of the resets is part of what is tested.
 */
#include "battle/rules/Elements.h"
#include "battle/rules/KillShares.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "net/UserData.h"
#include "tables/data/StageRules.h"
#include "tests/battle/Arena.h"

namespace crownlane {
namespace {

using Stats = Arena;

// Returns the block by value, so two calls for one hero can be compared after the room or the
// stage has changed between them.
CharStateValue Block(const HeroPtr& hero, bool isAlly = true, bool isEndLine = false) {
    CharStateValue block;
    block.SetDefaultState(*hero, isAlly, 0, isEndLine);
    return block;
}

TEST(BattleRules, Elements) {
    // Attacker and target are not interchangeable: 0 against 1 gives 1.5, while 1 against 0 gives
    // 0.75. A target of -1 leaves the factor at 1. These factors are exact in binary, so comparing
    // floats with EXPECT_EQ holds.
    const std::tuple<int, int, float> cases[] = {{0, 1, 1.5f},   {1, 0, 0.75f}, {2, 0, 1.5f}, {3, 4, 1.5f},
                                                 {3, 0, 1.125f}, {4, 0, 1},     {5, 5, 1},    {5, 2, 1.25f},
                                                 {6, 0, 1},      {0, -1, 1}};
    for (const auto& [attacker, target, factor] : cases) EXPECT_EQ(GetElementX(attacker, target), factor);
}

TEST(BattleRules, KillsShareTheStagesPay) {
    // The coin shares of a stage add up to its pay: four kills at 12 make 48, and the flagged
    // fifth takes the other 52. A lone flagged kill takes the whole 100.
    EXPECT_EQ(CoinShare(100, 5, false), 12);
    EXPECT_EQ(CoinShare(100, 5, true), 52);
    EXPECT_EQ(CoinShare(100, 1, true), 100);
    // Experience does not hand out the remainder as coins do: four shares of 12 and one of 50 make
    // 98 of the 101.
    EXPECT_EQ(ExpShare(101, 5, false), 12);
    EXPECT_EQ(ExpShare(101, 5, true), 50);
    EXPECT_EQ(StageDropItems({.m_Floor = 559, .m_iMonsterLevel = 45}), (std::array{0, 0, 92, -1}));
    EXPECT_EQ(StageDropItems({.m_Floor = 699, .m_iMonsterLevel = 300}), (std::array{0, 0, 97, 108}));
}

TEST(BattleRules, SkillPricesRoundHalvesToEven) {
    SkillTable skill{.m_AttackMultiple = 100, .m_HitBackForce = 59};
    EXPECT_EQ(BattleManager::GetSkillNeedMP(ArmyType::Knight, skill), 48);
    skill.m_SearchTargetType = SearchTargetType::WeekAlly;
    EXPECT_EQ(BattleManager::GetSkillNeedMP(ArmyType::Healer, skill), 80);
    // Assigning a whole new value puts the fields not named here back to their defaults, so the
    // push-back force and the target type set above do not leak into this price.
    skill = {.m_NeedMP = 5, .m_AttackMultiple = 8, .m_isMultiTarget = true};
    EXPECT_EQ(BattleManager::GetSkillNeedMP(ArmyType::Magician, skill), 52);
}

TEST_F(Stats, HeroesByClass) {
    const std::tuple<ArmyType, float, double, float> cases[] = {{ArmyType::Knight, 100, 3000, 260},
                                                                {ArmyType::Archer, 1600, 2000, 1200},
                                                                {ArmyType::Magician, 1400, 1000, 600},
                                                                {ArmyType::Healer, 400, 1000, 600},
                                                                {ArmyType::Rovoduvad, 50, 6000, 260}};
    for (const auto& [armyType, attack, hp, range] : cases) {
        const CharStateValue block = Block(Hero(armyType));
        EXPECT_EQ(block.m_CurNormalAttackStr, attack);
        EXPECT_EQ(block.m_BuffDefaultHP, hp);
        EXPECT_EQ(block.m_CurAttackRange, range);
    }
    // Set after the loop, because the figures above are those of the mode that the fixture starts
    // in. The 210,000 expected here is 70 times the 3000 in the knight's row.
    m_Room.m_StageType = StageType::PVP;
    EXPECT_EQ(Block(Hero()).m_CurHP, 210'000);
}

TEST_F(Stats, MonstersByMode) {
    using enum StageType;
    struct Case {
        StageType m_Type;
        bool m_isBoss;
        int m_Level;
        float m_Attack;
        double m_HP;
    };
    // A knight monster of level L has attack 25 and (0.1 (L + 1) + 2.5) x 150 hit points before its mode's factors.
    const Case cases[] = {{Normal, false, 14, 150, 3000},      {Normal, true, 16, 200, 5040},
                          {Raid, false, 14, 25, 600},          {Raid, true, 16, 1100, 31'500},
                          {Azit, true, 252, 500, 77'777},      {MaxDPSBattle, true, 12, 500, 77'777},
                          {TestTower, false, 14, 625, 30'000}, {InfinityDungeon, false, 14, 1250, 15'000},
                          {RubyDungeon, false, 14, 625, 3000}, {DayDungeon, false, 14, 125, 600},
                          {DayDungeon, true, 16, 500, 10'080}};
    // Shows in the last row: a level 16 boss has 4.2 x 150 = 630 hit points before factors, and
    // the 10,080 expected is twice the 5040 of the Normal boss of the same level. The plain day
    // dungeon monster stays at 600.
    Main::m_UserData->m_CurDayDungeonHPMulti = 2;
    // The infinity dungeon's monsters take the level of its waves.
    Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel = 14;
    // The Azit and MaxDPSBattle bosses take this figure as their hit points, whatever their level.
    // The Raid boss does not, despite the field's name: it keeps 630 x 50 = 31,500.
    m_Battle.SetServerStageStartInfo({.m_RaidBossMaxHP = 77'777});
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.m_Type));
        m_Room.m_StageType = expected.m_Type;
        // Each monster is asked for with the end-line flag on, yet the check below expects
        // m_isEndLineBoss for bosses alone.
        const CharStateValue block = Block(Monster(expected.m_isBoss), false, true);
        EXPECT_EQ(block.m_isEndLineBoss, expected.m_isBoss);
        EXPECT_EQ(block.m_SettingCharLevel, expected.m_Level);
        EXPECT_EQ(block.m_CurNormalAttackStr, expected.m_Attack);
        // Compared with a tolerance, since the 0.1 per level in the formula has no exact binary
        // value.
        EXPECT_NEAR(block.m_CurHP, expected.m_HP, 0.01);
    }

    m_Room.m_StageType = Normal;
    // Both elite flags are on at once, and the end-line flag is now off. The level is expected as
    // a sum, 346 in all, so that each addition stays visible.
    m_Room.m_isEliteNormalDungeon = m_Room.m_isEliteDungeon = true;
    EXPECT_EQ(Block(Monster(true), false).m_SettingCharLevel, 14 + 26 + 300 + 5 + 1);
}

TEST_F(Stats, AMonsterBeyondTheLevelTableFightsAtItsEnd) {
    // Changes the stage's level for good, so each call must set its own before it builds the
    // block.
    const auto hitPointsAt = [this](int level) {
        m_Stage.m_iMonsterLevel = level;
        return Block(Monster(), false).m_CurHP;
    };
    m_Room.m_StageType = StageType::Raid;
    // Shows that hit points still grow with the level. Without it, the equality below would also
    // hold if the level were ignored altogether.
    EXPECT_GT(hitPointsAt(5000), hitPointsAt(100));
    EXPECT_EQ(hitPointsAt(5000), hitPointsAt(9000));
}

TEST_F(Stats, BonusesAddUpBeforeThePetsPercentages) {
    using enum PetPassiveArrayType;
    const HeroPtr hero = m_Battle.m_AllyCharsList[0] = Hero();
    hero->pCHT->m_DefaultGrade = 6;
    hero->m_SkillLevel = 25;
    hero->m_BuffIndex[0] = static_cast<int>(BuffArrayType::HealerAddATK);
    hero->m_BuffValue[0] = 20;
    hero->m_RuneIndexes = {Rune(RuneBuffArrayType::AddATK, 30), Rune(RuneBuffArrayType::AttackSpeed, 25), -1, -2, -2};
    hero->m_PassiveIndex = Passive(PassiveArrayType::AllyCriticalPercentUp, 5);
    // The attack expected below takes in three bonuses: 50 from here, 30 from the rune and 20 from
    // the hero's own buff. Added together they turn 100 into 200, and the pet's 50 percent then
    // makes 300. Compounding them one by one would give more.
    m_Battle.m_CharBuffState[0].m_fMultiple[static_cast<int>(BuffArrayType::KnightAddATK)] = 50;
    // Types and values pair up by position: 50 for attack, 10 for hit points, 2 for the critical
    // chance.
    m_Battle.m_GroupInfo[0].m_PetIndex = Pet({AttackDamagePercentUp, AddHPPercent, CriticalPercentUp}, {50, 10, 2});

    const CharStateValue block = Block(hero);
    EXPECT_EQ(block.m_CurNormalAttackStr, 300);
    // 3000 raised by the pet's 10 percent.
    EXPECT_EQ(block.m_BuffDefaultHP, 3300);
    EXPECT_EQ(block.m_CurCriticalPercent, 17);
    EXPECT_FLOAT_EQ(block.m_CurSkillAttackMultiple, 4.5f);
    EXPECT_EQ(m_Battle.GetArtifactAttackSpeedBuffEx(*hero, true, 0), 1.25f);

    m_Room.m_StageType = StageType::TestTower;
    // In the test tower the hero's own 20 drops out: 100 + 50 + 30 = 180, and the pet's half more
    // makes 270.
    EXPECT_EQ(Block(hero).m_CurNormalAttackStr, 270);
}

TEST_F(Stats, ManaPoolsGrowByPetAndRunesAndStayInBounds) {
    using enum PetPassiveArrayType;
    BattleMPManager& mana = *Main::m_BattleMPManager;
    m_Battle.m_GroupInfo[0].m_PetIndex = Pet({AddMPPercent, AddMPPercent, AddMPPercent}, {10, 10, 10});
    (m_Battle.m_AllyCharsList[1] = Hero())->m_RuneIndexes[0] = Rune(RuneBuffArrayType::MPCapacity, 30);
    // The pools are worked out in Reset, so the pet and the rune have to be in place first. Slot 4
    // shows the plain 200, and slot 0 ends 72 above it.
    mana.Reset();
    EXPECT_EQ(mana.m_CurMP[0], 272);
    EXPECT_EQ(mana.m_CurMP[4], 200);

    // 500 is more than the whole pool of 272, so this call runs past the empty end and the next
    // one past the full end.
    mana.AddMP(true, 0, -500);
    EXPECT_FALSE(mana.isMpEnough(true, 0, 0.5f));
    mana.AddMP(true, 0, 500);
    // The result is a fraction, so 1 means a full pool.
    EXPECT_EQ(mana.GetMyMPPercent(), 1);

    // The floor takes effect at the next Reset. The intro battle then has a pool of 230, though
    // the pet and the rune are still set.
    m_Stage.m_Floor = kIntroBattleFloor;
    mana.Reset();
    EXPECT_EQ(mana.m_MaxMP[0], 230);
}

TEST_F(Stats, AnOpponentsEquipmentLeavesWithThem) {
    // One entry of 1 for each slot of the table, so the list covers every slot however many the
    // table has.
    const std::string everything = Join(std::vector(m_Tables.m_MIX.SlotCount(), 1), ",");
    const auto attackBonus = [this] { return m_Battle.GetBuffStateValue(BuffArrayType::KnightAddATK, false, 0); };
    const auto field = [this](std::string_view equipment) {
        m_Battle.SetGroupInfo(false, 0, Party{}, -1, "Rival", 1, equipment, -1, 0);
    };

    field(everything);
    EXPECT_GT(attackBonus(), 0);
    m_Battle.ResetGroupInfo();
    m_Battle.Reset();
    EXPECT_EQ(attackBonus(), 0);

    for (const char* shorter : {"", "0"}) {
        // The full list goes in again on each round, so a bonus of 0 after the second call means
        // that a shorter list replaces the old one instead of being laid over it.
        field(everything);
        field(shorter);
        EXPECT_EQ(attackBonus(), 0);
    }
}

TEST_F(Stats, AFriendsGroupKeepsItsPlayerUntilTheGroupsAreReset) {
    m_Battle.ResetGroupInfo();
    m_Battle.SetGroupInfo(true, 2, Party{}, 7, "Friend", 900, "", 3, 40.5f);
    // One past the last valid group index. The call must change nothing, as the count below shows.
    m_Battle.SetGroupInfo(true, kGroupsPerSide, Party{}, 8, "Nobody", 1, "", 4, 1);
    // The count is the highest group in use plus one, not the number of groups filled.
    EXPECT_EQ(m_Battle.m_AllyGroupCnt, 3) << "a friend in the third group, none in the second";
    const BattleManager::GroupInfo& friendly = m_Battle.m_GroupInfo[GroupSlot(true, 2)];
    EXPECT_EQ(std::tie(friendly.m_GroupUserName, friendly.m_GroupUserBattleRating, friendly.m_PrincessCostumIndex,
                       friendly.m_PetIndex, friendly.m_PetExp),
              std::make_tuple("Friend", 900, 7, 3, 40.5f));
    // Reset alone keeps the group's player; ResetGroupInfo is what empties the slot.
    m_Battle.Reset();
    EXPECT_EQ(m_Battle.m_GroupInfo[GroupSlot(true, 2)].m_GroupUserName, "Friend");
    m_Battle.ResetGroupInfo();
    // Starts at 1, so nothing is claimed here about slot 0.
    for (int slot = 1; slot < kGroupSlots; ++slot) {
        const BattleManager::GroupInfo& empty = m_Battle.m_GroupInfo[slot];
        EXPECT_TRUE(empty.m_GroupUserName.empty() && empty.m_PetIndex == -1 && empty.m_PrincessCostumIndex == -1)
            << slot;
    }
}

TEST_F(Stats, PrincessSkillsLastUntilTheyAreSwitchedOff) {
    Heron& knight = Place(Hero(), true);
    Heron& monster = Place(Monster(), false, 5000);
    Heron& princess = Place(Hero(ArmyType::Princess), true);
    const PrincessSkillTable haste{.m_SkillType = 1, .m_SkillValue = 50}, guard{.m_SkillType = 2};
    const PrincessSkillTable might{.m_SkillType = 3, .m_SkillValue = 100};

    // All three run at once, and each shows in a different reading: guard in the lost hit points,
    // haste as 1 + 50 / 100 = 1.5, might as 1 + 100 / 100 = 2.
    for (const auto& skill : {haste, guard, might}) m_Battle.OnPrincessSkill(true, 0, skill);
    knight.AddDamage(Blow(monster, knight, 500), 0);
    EXPECT_EQ(Lost(knight), 0);
    EXPECT_EQ(m_Battle.GetArtifactAttackSpeedBuff(knight), 1.5f);
    EXPECT_EQ(m_Battle.GetArtifactAttackDamageMultiple(knight), 2);
    EXPECT_TRUE(princess.m_isAttcking);

    for (const auto& skill : {haste, guard, might}) m_Battle.OffPrincessSkill(true, 0, skill);
    knight.AddDamage(Blow(monster, knight, 500), 0);
    EXPECT_EQ(Lost(knight), 500);
    EXPECT_EQ(m_Battle.GetArtifactAttackSpeedBuff(knight), 1);
    // The damage multiple rests at 1.01 here, while the attack speed rests at exactly 1.
    EXPECT_EQ(m_Battle.GetArtifactAttackDamageMultiple(knight), 1.01f);
    // The princess's attack is given time to play out before its flag is read.
    m_Game.Play(3);
    EXPECT_FALSE(princess.m_isAttcking);
}

}  // namespace
}  // namespace crownlane
