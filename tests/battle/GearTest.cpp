#include <vector>

#include "base/Parse.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/projectile/ArrowManager.h"
#include "items/UsePotionWindow.h"
#include "items/pets/PetExpRuneWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/data/DeckRules.h"
#include "tests/battle/Arena.h"

namespace crownlane {
namespace {

constexpr int kAttackPotion = 122;
constexpr int kCriticalPotion = 123;

/// What the player owns of equipment, dresses and potions, as the server tells it, on the real recipes.
class Gear : public Arena {
protected:
    const MaterialMixTable& Recipe(int resultType, ArmyType armyType, int slot, int tier) const {
        const int position = GameTableManager::GetArmorPos(armyType, slot);
        const MaterialMixTable* recipe = m_Tables.m_MIX.FindIf([&](const MaterialMixTable& each) {
            return each.m_iResultType == resultType && each.m_Armor_Pos == position && each.m_ArrayIndex == tier;
        });
        EXPECT_TRUE(recipe);
        return *recipe;
    }
    const MaterialMixTable& Equipment(ArmyType armyType, int slot, int tier) const {
        return Recipe(MaterialMixTable::kEquipment, armyType, slot, tier);
    }
    const MaterialMixTable& Dress(int tier) const {
        return Recipe(MaterialMixTable::kDress, ArmyType::Princess, 0, tier);
    }

    /// The equipment state text that owns those recipes and nothing else.
    void Own(std::initializer_list<const MaterialMixTable*> recipes) {
        std::vector<int> owned(m_Tables.m_MIX.SlotCount(), 0);
        for (const MaterialMixTable* recipe : recipes) owned[recipe->m_iIndex] = 1;
        m_Battle.SetArtifactState(true, 0, Join(owned, ","));
    }

    static float BuffOf(const MaterialMixTable& recipe, BuffArrayType kind) {
        float sum = 0;
        for (const auto& buff : recipe.m_BuffInfo) {
            if (buff.m_BuffIndex == static_cast<int>(kind)) sum += buff.m_EffectValue;
        }
        return sum;
    }

    static CharStateValue Block(const HeroPtr& hero, int group = 0) {
        CharStateValue block;
        block.SetDefaultState(*hero, true, group, false);
        return block;
    }

    /// A knight's skill is worth 200 in all, and 202 with the resting damage factor.
    double SkillDamage(Heron& from) {
        Heron& target = Place(Monster(), false, 100);
        Main::m_ArrowManager->CreateArrow(from.CreateAttackData(&target, *m_Skill, kSkillSlot));
        return Lost(target);
    }

    /// The seconds since each of the five potions was drunk, as a login gives them, and the tick a second later.
    void Potions(std::string_view seconds) {
        m_Potions.SetServerBuffTimeData(seconds);
        m_Game.Play(1.1f);
    }

    UsePotionWindow& m_Potions = *Main::m_UsePotionWindow;
};

TEST_F(Gear, EachSlotsBestTierStrengthensItsClassAlone) {
    const HeroPtr archer = Hero(ArmyType::Archer);
    const HeroPtr knight = Hero(ArmyType::Knight);
    const float archerAttack = Block(archer).m_CurNormalAttackStr;
    const double knightHP = Block(knight).m_CurHP;

    const MaterialMixTable& bow = Equipment(ArmyType::Archer, 0, 2);
    const MaterialMixTable& betterBow = Equipment(ArmyType::Archer, 0, 5);
    const MaterialMixTable& plate = Equipment(ArmyType::Knight, 2, 1);
    const float bowAttack = BuffOf(bow, BuffArrayType::ArcherAddATK);
    const float betterBowAttack = BuffOf(betterBow, BuffArrayType::ArcherAddATK);
    ASSERT_GT(bowAttack, 0);
    ASSERT_GT(betterBowAttack, bowAttack);

    Own({&bow, &plate});
    EXPECT_EQ(Block(archer).m_CurNormalAttackStr, archerAttack + bowAttack);
    EXPECT_EQ(Block(archer).m_CurHP, Block(Hero(ArmyType::Archer)).m_CurHP) << "the knight's plate is not hers";
    EXPECT_EQ(Block(knight).m_CurHP, knightHP + BuffOf(plate, BuffArrayType::KnightAddHP));
    EXPECT_EQ(Block(knight).m_CurNormalAttackStr, Block(Hero()).m_CurNormalAttackStr);

    // A higher tier of the same slot takes the place of the lower one; the two never add up.
    Own({&bow, &betterBow});
    EXPECT_EQ(Block(archer).m_CurNormalAttackStr, archerAttack + betterBowAttack);
    Own({});
    EXPECT_EQ(Block(archer).m_CurNormalAttackStr, archerAttack);
}

TEST_F(Gear, TheBestDressAddsItsManaToThePool) {
    BattleMPManager& mana = *Main::m_BattleMPManager;
    mana.Reset();
    const float plain = mana.m_MaxMP[0];
    const MaterialMixTable& third = Dress(3);
    const MaterialMixTable& sixth = Dress(6);
    ASSERT_GT(BuffOf(third, BuffArrayType::MPCapacity), 0);

    // The sixth dress takes the place of the third; their mana never adds up.
    Own({&third});
    mana.Reset();
    EXPECT_EQ(mana.m_MaxMP[0], plain + BuffOf(third, BuffArrayType::MPCapacity));
    Own({&third, &sixth});
    mana.Reset();
    EXPECT_EQ(mana.m_MaxMP[0], plain + BuffOf(sixth, BuffArrayType::MPCapacity));
    EXPECT_EQ(mana.m_CurMP[0], mana.m_MaxMP[0]);
}

TEST_F(Gear, AfterFeedingTheGroupsManaGrowsByItsPetLevelEachSecond) {
    BattleMPManager& mana = *Main::m_BattleMPManager;
    Main::m_StageWindowManager->m_isVisible = true;
    const PetLevelTable& tenth = *m_Tables.Find_PLT_Table(10);
    const PetLevelTable& ninth = *m_Tables.Find_PLT_Table(9);
    ASSERT_GT(tenth.m_fAddSecMP, ninth.m_fAddSecMP);
    const std::pair<float, float> cases[] = {{0, m_Tables.Find_PLT_Table(1)->m_fAddSecMP},
                                             {static_cast<float>(tenth.m_iMinExp) - 0.5f, ninth.m_fAddSecMP},
                                             {static_cast<float>(tenth.m_iMinExp), tenth.m_fAddSecMP}};
    for (const auto& [exp, perSecond] : cases) {
        SCOPED_TRACE(exp);
        const RuneTable& rune = *m_Tables.m_RNT.Records().front();
        const auto reply = ReplyPacket::Parse(Format("addpetexp?1&`{0}`0`1000`{1}&", rune.m_iIndex, exp));
        Main::m_PetExpRuneWindow->RES_AddPetExp(*reply);
        // Every battle sets its groups up afresh, and so takes the fed experience along.
        m_Battle.ResetGroupInfo();
        mana.Reset();
        mana.AddMP(true, 0, -mana.m_MaxMP[0]);
        m_Game.Play(2);
        EXPECT_NEAR(mana.m_CurMP[0], 2 * perSecond, 0.05);
    }
}

TEST_F(Gear, TheAttackPotionAddsAFifthToThePartysHitsForHalfAnHour) {
    Heron& knight = Place(Hero(), true);
    Heron& friendsKnight = Place(Hero(), true, 0, 1);
    EXPECT_NEAR(SkillDamage(knight), 202, 0.01);

    Potions("1800,1800,1800,10,1800");
    ASSERT_TRUE(m_Potions.GetPotionState(kAttackPotion));
    EXPECT_NEAR(SkillDamage(knight), 202 * 1.2, 0.01);
    EXPECT_NEAR(SkillDamage(friendsKnight), 202, 0.01) << "a friend's hero drank nothing";

    // The device's clock moves on without the game running, as between two sessions: to a moment short of half an
    // hour, then past it.
    m_Game.m_Ports.m_Clock.Advance(UsePotionWindow::kBuffSeconds - 15);
    m_Game.Play(1.1f);
    EXPECT_NEAR(SkillDamage(knight), 202 * 1.2, 0.01);
    m_Game.m_Ports.m_Clock.Advance(3);
    m_Game.Play(1.1f);
    EXPECT_FALSE(m_Potions.GetPotionState(kAttackPotion));
    EXPECT_NEAR(SkillDamage(knight), 202, 0.01);
}

TEST_F(Gear, TheCriticalPotionRaisesTheChanceOfACritical) {
    Heron& archer = Place(Hero(), true);
    const auto criticals = [&] {
        int count = 0;
        for (int i = 0; i < 50; ++i) {
            archer.m_CharStateValue.m_CurCriticalPercent = 91;
            count += SkillDamage(archer) > 202 ? 1 : 0;
        }
        return count;
    };
    Potions("1800,1800,1800,1800,1800");
    const int without = criticals();
    EXPECT_LT(without, 50);
    EXPECT_GT(without, 30);
    Potions("1800,1800,1800,1800,5");
    EXPECT_EQ(criticals(), 50) << "91 percent raised by a tenth is certain";
}

}  // namespace
}  // namespace crownlane
