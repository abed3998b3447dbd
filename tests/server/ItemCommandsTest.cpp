/*
 * Checks the commands for runes, special weapons, materials and summon stones against a test
 * server. The fixture stocks an account and adds one level 100 knight; the tests send commands and
 * compare the reply's columns with the account, the tables and the price functions. Refusals share
 * one long test, which ends by taking the money away. The success rate of an enchant is measured
 * differently, by calling its handler directly ten thousand times inside a single Arrange.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "protocol/RequestPacket.h"
#include "server/core/Economy.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/ItemRules.h"
#include "tables/data/LevelRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

constexpr const char* kTarget = "TargetCharUniqueIndex";
using Slots = std::array<int, 5>;
// kNone marks an open, empty slot and kLockedSlot one that still has to be unlocked. In replies
// they read -1 and -2, as the slot list in the rune test shows.
constexpr Slots kFirstOpen{Hero::kNone, Hero::kLockedSlot, Hero::kLockedSlot, Hero::kLockedSlot, Hero::kLockedSlot};

class ItemCommands : public testing::Test {
protected:
    ItemCommands() {
        m_Server.Arrange([this](Call& call) {
            call.account.Grant(Currency::Gold, 10'000'000'000);
            call.account.Grant(Currency::Ruby, 1'000'000);
            call.account.Grant(Currency::EnchantStone, 100'000);
            // The refusal test leans on these counts: with five plain grade 1 runes, two of each
            // weapon and twelve summon stones, its requests for 6, 3 and 13 are each one too many.
            // Rune(2, 0) is left out, so that it can stand for a rune not owned.
            Belongings& owned = call.account.m_Belongings;
            owned.m_Materials.Set(MaterialItemTable::kRunePiece, 1000);
            owned.m_Runes.Set(Rune(1, 0).m_iIndex, 5);
            owned.m_Runes.Set(Rune(3, 0).m_iIndex, 3);
            owned.m_Runes.Set(Rune(1, 10).m_iIndex, 1);
            for (const SpecialWeaponTable& weapon : call.tables.m_SWT) owned.m_Weapons.Set(weapon.m_iIndex, 2);
            owned.m_SummonStones.Set(3, 12);
        });
        m_Hero = Give(100);
    }

    /// The first rune of that grade and level.
    const RuneTable& Rune(int grade, int enchant) const {
        // The grade and level must exist in the table, as the row found is dereferenced at once.
        // Each enchant level has a row of its own, so an index tells a rune's level too, and a
        // successful enchant changes the index in the slot.
        return *m_Server.Tables().m_RNT.FindIf(
            [&](const RuneTable& rune) { return rune.RuneGrade == grade && rune.iEnchant == enchant; });
    }
    const SpecialWeaponTable& Weapon(ArmyType army, int enchant = 0) const {
        return *m_Server.Tables().m_SWT.FindIf([&](const SpecialWeaponTable& weapon) {
            return weapon.m_ArmyType == army && weapon.m_iEnchant == enchant;
        });
    }
    const MaterialItemTable& Ore() const {
        return *m_Server.Tables().m_MIT.FindIf(
            [](const MaterialItemTable& item) { return item.m_ItemType == MaterialItemTable::kOre; });
    }

    /// A knight at that level, with the slots and weapon given.
    int Give(int level, Slots runes = kFirstOpen, int weapon = Hero::kNone) {
        // Runes and weapon are written straight into the hero, past the commands and their checks,
        // which is how a level 99 hero can hold a rune. The kind is the first knight found, so
        // weapons for ArmyType::Knight suit it.
        int uniqueIndex = 0;
        m_Server.Arrange([&](Call& call) {
            const CharTable* knight = call.tables.m_CHT.FindIf(
                [](const CharTable& kind) { return kind.IsHero() && kind.m_ArmyType == ArmyType::Knight; });
            Hero hero{.m_CharIndex = knight->m_Index,
                      .m_Exp = call.tables.Find_LVT_Table(level)->m_iMinExp,
                      .m_Grade = kHighestGrade,
                      .m_Weapon = weapon};
            hero.m_Runes = runes;
            uniqueIndex = call.account.AddHero(hero).m_UniqueIndex;
        });
        return uniqueIndex;
    }

    // Returns a copy made at the time of the call, so call it again after a command to see the
    // effect.
    Hero HeroOf(int uniqueIndex) { return m_Server.Me().m_Heroes.at(uniqueIndex); }

    TestServer m_Server;
    int m_Hero = 0;
};

TEST_F(ItemCommands, ForgedRequestsAreRefusedAndCostNothing) {
    const int rune = Rune(1, 0).m_iIndex, topRune = Rune(1, 10).m_iIndex, grade3 = Rune(3, 0).m_iIndex;
    // This hero has a rune in slot 0 and an empty slot 1, so neither setting nor enchanting lacks
    // anything but the hundredth level. The heroes below are likewise at level 100 and differ in
    // what they hold.
    const int young = Give(99, {rune, Hero::kNone, Hero::kLockedSlot, Hero::kLockedSlot, Hero::kLockedSlot});
    const int full = Give(100, {rune, rune, rune, rune, rune});
    const int topped = Give(100, {topRune, Hero::kNone, Hero::kLockedSlot, Hero::kLockedSlot, Hero::kLockedSlot});
    const int holding = Give(100, {grade3, Hero::kNone, Hero::kLockedSlot, Hero::kLockedSlot, Hero::kLockedSlot});
    const int armed = Give(100, kFirstOpen, Weapon(ArmyType::Knight).m_iIndex);
    const int toppedArmed = Give(100, kFirstOpen, Weapon(ArmyType::Knight, 10).m_iIndex);
    const int foreign = 9999;
    const int unowned = Rune(2, 0).m_iIndex;
    const int knightWeapon = Weapon(ArmyType::Knight).m_iIndex, archerWeapon = Weapon(ArmyType::Archer).m_iIndex;
    using Keys = TestServer::Keys;
    const auto refuses = [&](const char* command, Keys keys) { return m_Server.Refuses(command, keys); };

    // The requests are stored as lambdas and sent only in the loop below, where a failure is
    // printed with its description. They share heroes and stock, so a refused request must leave
    // the account as it was for the next one to test its own rule.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"another player's hero",
         [&] {
             return refuses("settingrune", {{kTarget, foreign}, {"SelectedRuneIndex", rune}});
         }},
        {"a hero below level 100",
         [&] {
             return refuses("settingrune", {{kTarget, young}, {"SelectedRuneIndex", rune}});
         }},
        {"a rune not owned",
         [&] {
             return refuses("settingrune", {{kTarget, m_Hero}, {"SelectedRuneIndex", unowned}});
         }},
        {"no open slot",
         [&] {
             return refuses("settingrune", {{kTarget, full}, {"SelectedRuneIndex", rune}});
         }},
        {"an open slot unlocked again",
         [&] {
             return refuses("runeslotunlock", {{kTarget, m_Hero}, {"UnlockSlotIndex", 0}});
         }},
        {"a slot past the fifth",
         [&] {
             return refuses("runeslotunlock", {{kTarget, m_Hero}, {"UnlockSlotIndex", 5}});
         }},
        {"an empty slot emptied",
         [&] {
             return refuses("removerune", {{kTarget, m_Hero}, {"RemoveSlotIndex", 0}, {"RuneGrade", 1}});
         }},
        {"a locked slot enchanted",
         [&] {
             return refuses("enchantrune", {{kTarget, m_Hero}, {"EnchantRuneSlotIndex", 1}});
         }},
        {"an enchant at +10",
         [&] {
             return refuses("enchantrune", {{kTarget, topped}, {"EnchantRuneSlotIndex", 0}});
         }},
        {"a rune hero below level 100",
         [&] {
             return refuses("enchantrune", {{kTarget, young}, {"EnchantRuneSlotIndex", 0}});
         }},
        {"a weapon of another class",
         [&] {
             return refuses("settingspecialweapon", {{kTarget, m_Hero}, {"SelectedWeaponIndex", archerWeapon}});
         }},
        {"a second weapon",
         [&] {
             return refuses("settingspecialweapon", {{kTarget, armed}, {"SelectedWeaponIndex", knightWeapon}});
         }},
        {"a weapon for a hero below 100",
         [&] {
             return refuses("settingspecialweapon", {{kTarget, young}, {"SelectedWeaponIndex", knightWeapon}});
         }},
        {"a weapon for another's hero",
         [&] {
             return refuses("settingspecialweapon", {{kTarget, foreign}, {"SelectedWeaponIndex", knightWeapon}});
         }},
        {"no weapon to take off",
         [&] {
             return refuses("removespecialweapon", {{kTarget, m_Hero}});
         }},
        {"no weapon to enchant",
         [&] {
             return refuses("enchantweapon", {{kTarget, m_Hero}});
         }},
        {"a weapon at +10",
         [&] {
             return refuses("enchantweapon", {{kTarget, toppedArmed}});
         }},
        {"rune pieces refined",
         [&] {
             return refuses("refining", {{"MITIndex", MaterialItemTable::kRunePiece}, {"UseKryptoniteCnt", 1}});
         }},
        {"ore for sale",
         [&] {
             return refuses("sellmaterial", {{"MITIndex", Ore().m_iIndex}, {"sellcnt", 1}});
         }},
        {"a multi making of one",
         [&] {
             return refuses("makerunemulti", {{"MakeCnt", 1}});
         }},
    };
    for (const auto& [forgery, refused] : cases) EXPECT_TRUE(refused()) << forgery;

    // Every count goes through one reader, whatever the command.
    for (const char* count : {"0", "-1", "1001", "1e3", " 2", "+2", "", "99999999999999999999999"}) {
        EXPECT_TRUE(refuses("makerunemulti", {{"MakeCnt", count}})) << count;
        EXPECT_TRUE(refuses("extractrune", {{"RuneIndex", rune}, {"extractcnt", count}, {"runegrade", 1}})) << count;
        EXPECT_TRUE(refuses("refining", {{"MITIndex", Ore().m_iIndex}, {"UseKryptoniteCnt", count}})) << count;
        EXPECT_TRUE(refuses("sellsummonstone", {{"SummonStoneIndex", 3}, {"sellcnt", count}})) << count;
    }
    EXPECT_TRUE(refuses("extractrune", {{"RuneIndex", rune}, {"extractcnt", 6}, {"runegrade", 1}}));
    EXPECT_TRUE(refuses("extractweapon", {{"SpecialWeaponIndex", knightWeapon}, {"extractcnt", 3}}));
    EXPECT_TRUE(refuses("sellsummonstone", {{"SummonStoneIndex", 3}, {"sellcnt", 13}}));

    // Grades named by the client change no price: a grade-3 rune costs what grade 3 costs.
    const std::int64_t rubies = m_Server.Me().Rubies();
    m_Server.Send("removerune", {{kTarget, holding}, {"RemoveSlotIndex", 0}, {"RuneGrade", 1}});
    EXPECT_EQ(m_Server.Me().Rubies(), rubies - RemoveRunePrice(3));
    // Read after the removal, so that the difference below belongs to the extraction alone.
    const std::int64_t gold = m_Server.Me().Gold();
    m_Server.Send("extractrune", {{"RuneIndex", grade3}, {"extractcnt", 1}, {"runegrade", 1}});
    EXPECT_EQ(m_Server.Me().Gold(), gold - 9'000'000);

    // Too little of anything.
    m_Server.Arrange([](Call& call) {
        // Clearing the balances first takes the enchant stones away as well; only gold and rubies
        // are then partly restored. Nine pieces are one short of the ten that makerune uses. This
        // block has to stay at the end, because the accepted requests above need the funds.
        call.account.m_Balances = {};
        call.account.Grant(Currency::Gold, 999'999);
        call.account.Grant(Currency::Ruby, 49);
        call.account.m_Belongings.m_Materials.Set(MaterialItemTable::kRunePiece, 9);
    });
    EXPECT_TRUE(refuses("makerune", {}));
    EXPECT_TRUE(refuses("makepremiumrune", {}));
    EXPECT_TRUE(refuses("runeslotunlock", {{kTarget, m_Hero}, {"UnlockSlotIndex", 1}}));
    EXPECT_TRUE(refuses("enchantweapon", {{kTarget, armed}}));
    EXPECT_TRUE(refuses("removespecialweapon", {{kTarget, armed}}));
    EXPECT_TRUE(refuses("extractrune", {{"RuneIndex", rune}, {"extractcnt", 1}, {"runegrade", 1}}));
    EXPECT_TRUE(refuses("refining", {{"MITIndex", Ore().m_iIndex}, {"UseKryptoniteCnt", 1}}));
}

TEST_F(ItemCommands, RunesAreMadeSetEnchantedAndTakenOut) {
    const std::int64_t gold = m_Server.Me().Gold();
    const ReplyRow made = m_Server.Send("makerune").Row();
    EXPECT_EQ(made.Long(2), gold - RuneMakeGold(1));
    // One rune uses up ten of the fixture's 1000 pieces.
    EXPECT_EQ(m_Server.Me().m_Belongings.m_Materials[MaterialItemTable::kRunePiece], 990);

    const ReplyRow batch = m_Server.Send("makepremiumrunemulti", {{"MakeCnt", 40}}).Row();
    EXPECT_EQ(batch.Int(2), 40);
    // The reply carries the whole rune stock after the batch, not just the forty new runes.
    EXPECT_EQ(batch.Text(1), WireText(m_Server.Me().m_Belongings.m_Runes));

    const int rune = Rune(1, 0).m_iIndex;
    // Slot 3 opens while 1 and 2 stay locked, so code that reads the slots cannot assume that the
    // open ones are adjacent.
    m_Server.Send("runeslotunlock", {{kTarget, m_Hero}, {"UnlockSlotIndex", 3}});
    const ReplyRow set = m_Server.Send("settingrune", {{kTarget, m_Hero}, {"SelectedRuneIndex", rune}}).Row();
    // The request names no slot. The rune lands in slot 0, the first of the two open ones; slot 3
    // stays empty at -1 and the others stay locked at -2.
    EXPECT_EQ(set.Text(2), WireText(std::array{rune, -2, -2, -1, -2}));

    const Account before = m_Server.Me();
    const ReplyRow tried = m_Server.Send("enchantrune", {{kTarget, m_Hero}, {"EnchantRuneSlotIndex", 0}}).Row();
    // The row is found by the grade minus one and the level aimed at: grade 1 at +0 gives (0, 1),
    // and grade 2 at +3 in the next test gives (1, 4).
    const EnchantPercentTable& step = *m_Server.Tables().Find_REP_Table(0, 1);
    EXPECT_EQ(tried.Long(3), before.Rubies() - step.m_iNeedJewelCnt);
    EXPECT_EQ(tried.Int(4), before.Balance(Currency::EnchantStone) - step.m_iNeedEnchantStone);
    const int now = HeroOf(m_Hero).m_Runes[0];
    EXPECT_EQ(tried.Int(6), now);
    // The outcome depends on chance, so either is accepted: the flag must be 0 exactly when the
    // slot still holds the old rune.
    EXPECT_EQ(now == rune, tried.Int(5) == 0);

    const ReplyRow removed =
        m_Server.Send("removerune", {{kTarget, m_Hero}, {"RemoveSlotIndex", 0}, {"RuneGrade", 1}}).Row();
    EXPECT_EQ(removed.Int(4), now);
    EXPECT_EQ(HeroOf(m_Hero).m_Runes[0], Hero::kNone);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_Runes[now], before.m_Belongings.m_Runes[now] + 1 - (now == rune));
}

TEST_F(ItemCommands, AnEnchantSucceedsByItsPercentAndEveryTryIsCharged) {
    const Commands commands = AllCommands();
    const RuneTable& rune = Rune(2, 3);
    const EnchantPercentTable& step = *m_Server.Tables().Find_REP_Table(1, 4);
    constexpr int kTries = 10'000;
    int successes = 0;
    m_Server.Arrange([&](Call& call) {
        Hero& hero = call.account.OwnedHero(m_Hero);
        RequestPacket keys;
        keys.Add(kTarget, m_Hero).Add("EnchantRuneSlotIndex", 0);
        // The attempt has its own keys but works on the outer call's account, so what the handler
        // charges can be read from call.account afterwards.
        Call attempt{keys, call.account, call.world, call.tables, call.random, call.now};
        // Adds the price of all the tries, so none can be refused for lack of funds. Widening
        // kTries before the multiplication keeps the product from overflowing an int.
        call.account.Grant(Currency::Ruby, std::int64_t{kTries} * step.m_iNeedJewelCnt);
        call.account.Grant(Currency::EnchantStone, std::int64_t{kTries} * step.m_iNeedEnchantStone);
        const std::int64_t stones = call.account.Balance(Currency::EnchantStone);
        for (int i = 0; i < kTries; ++i) {
            // A success puts the next level's rune into the slot, and that one has a different
            // chance. Going back to +3 before each try keeps all of them on the same step.
            hero.m_Runes[0] = rune.m_iIndex;
            successes += commands.m_Game.at("enchantrune")(attempt).m_Payload.find("`1`") != std::string::npos;
        }
        // The total must match to the stone, which it can do only if failed tries cost as much as
        // successful ones.
        EXPECT_EQ(call.account.Balance(Currency::EnchantStone),
                  stones - std::int64_t{kTries} * step.m_iNeedEnchantStone);
    });
    // Over 10,000 tries the measured percentage has a standard deviation of at most 0.5 points,
    // reached at a chance of 50 percent. A margin of 2 is therefore at least four deviations, and
    // a correct rate very rarely misses it.
    EXPECT_NEAR(100.0 * successes / kTries, step.m_iSuccesspercent, 2);
}

TEST_F(ItemCommands, WeaponsAreArmedEnchantedAndBrokenIntoStones) {
    const SpecialWeaponTable& sword = Weapon(ArmyType::Knight);
    m_Server.Send("settingspecialweapon", {{kTarget, m_Hero}, {"SelectedWeaponIndex", sword.m_iIndex}});
    EXPECT_EQ(HeroOf(m_Hero).m_Weapon, sword.m_iIndex);

    const ReplyRow tried = m_Server.Send("enchantweapon", {{kTarget, m_Hero}}).Row();
    // The enchant may fail, so the reply is compared with the weapon the hero holds now and not
    // with a fixed index.
    EXPECT_EQ(tried.Int(2), HeroOf(m_Hero).m_Weapon);

    // Read only after the enchant, so that the difference shows the price of the removal and
    // nothing else.
    const std::int64_t rubies = m_Server.Me().Rubies();
    const ReplyRow removed = m_Server.Send("removespecialweapon", {{kTarget, m_Hero}}).Row();
    EXPECT_EQ(removed.Long(2), rubies - kRemoveSpecialWeaponPrice);
    EXPECT_EQ(HeroOf(m_Hero).m_Weapon, Hero::kNone);

    const SpecialWeaponTable& bow = Weapon(ArmyType::Archer, 4);
    const ReplyRow broken =
        m_Server.Send("extractweapon", {{"SpecialWeaponIndex", bow.m_iIndex}, {"extractcnt", 2}}).Row();
    // Both copies stocked by the fixture are broken, so none is left.
    EXPECT_EQ(broken.Int(2), 0);
    // The yield is not one fixed number, so only its bounds are checked: for two bows at +4, 16 is
    // the constant part and the rest lies between 2 and 200, which allows 18 to 216.
    EXPECT_GE(broken.Int(4), 2 + 16);
    EXPECT_LE(broken.Int(4), 200 + 16);
}

TEST_F(ItemCommands, OreIsRefinedAndThingsAreSoldByTheSharedPrices) {
    const MaterialItemTable& ore = Ore();
    m_Server.Arrange([&](Call& call) { call.account.m_Belongings.m_Materials.Set(ore.m_iIndex, 50); });
    const std::int64_t gold = m_Server.Me().Gold();
    const ReplyRow refined = m_Server.Send("refining", {{"MITIndex", ore.m_iIndex}, {"UseKryptoniteCnt", 50}}).Row();
    EXPECT_EQ(refined.Long(5), gold - 50 * RefineUnitPrice(kRefinePrice, ore.m_Grade));
    // The list has one count for each slot of the material table. Which materials come out is left
    // open, but fifty ore must give fifty items in total.
    const std::vector<int> gains = refined.Ints(2);
    EXPECT_EQ(static_cast<int>(gains.size()), m_Server.Tables().m_MIT.SlotCount());
    int total = 0;
    for (const int gain : gains) total += gain;
    EXPECT_EQ(total, 50);

    const MaterialItemTable& material = *m_Server.Tables().m_MIT.FindIf([](const MaterialItemTable& item) {
        return item.m_ItemType == MaterialItemTable::kMaterial && item.m_Grade == 4;
    });
    // Set has to replace the count, not add to it: the refining above may already have yielded
    // some of this material, and the sale of seven is expected to leave 0.
    m_Server.Arrange([&](Call& call) { call.account.m_Belongings.m_Materials.Set(material.m_iIndex, 7); });
    const ReplyRow sold = m_Server.Send("sellmaterial", {{"MITIndex", material.m_iIndex}, {"sellcnt", 7}}).Row();
    EXPECT_EQ(sold.Int(1), 0);
    // The percentages are indexed from zero, so grade 4 uses entry 3. The unit price is worked out
    // before the factor of seven, so any rounding happens per item.
    EXPECT_EQ(sold.Int(4), 7 * MaterialUnitSellPrice(kMaterialSellBasePrice, kMaterialDropPercents[3]));

    const ReplyRow stones = m_Server.Send("sellsummonstone", {{"SummonStoneIndex", 3}, {"sellcnt", 12}}).Row();
    // Twelve stones for 360 comes to 30 each. The sale takes the fixture's entire stock at index
    // 3, hence the zero below.
    EXPECT_EQ(stones.Int(5), 360);
    EXPECT_EQ(m_Server.Me().m_Belongings.m_SummonStones[3], 0);
}

}  // namespace
}  // namespace crownlane::server
