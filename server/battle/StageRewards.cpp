/*
 * Works out what a battle may pay when it starts, and pays no more than that when it ends. At the
 * start, RollStageRewards adds up the account's bonuses in a Luck and fixes gold, experience and
 * drop counts in a StartedStage. At the end, ClaimAndPayRun gets that record back through
 * ClaimBattle and PayDrops uses it for the materials, so the client's figures can lower the payout
 * but not raise it. The gift box gauge is separate and depends on the tickets spent.
 */
#include "server/battle/StageRewards.h"

#include "base/Numbers.h"
#include "server/battle/BattleStarts.h"
#include "server/core/Reply.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"
#include "tables/data/StageRules.h"

namespace crownlane::server {
namespace {

// The gauge starts at 1000, so 100 tickets fill a box.
constexpr int kGiftGaugePerTicket = 10;
constexpr int kGiftBoxRubies = 20;

/// Each roll's chance of each entry of the drop list, in percent.
constexpr std::array kDropChances{70.0f, 35.0f, 15.0f, 15.0f};

/// In percent.
struct Luck {
    // Bonuses from different sources are summed, not multiplied: 10 and 20 percent make 30. Other
    // kinds of buff are passed over.
    void AddBuff(int buff, float value) {
        if (buff == static_cast<int>(BuffArrayType::GoldDropPercentUp)) m_Gold += value;
        if (buff == static_cast<int>(BuffArrayType::ItemDropPercentUp)) m_Items += value;
        if (buff == static_cast<int>(BuffArrayType::GetExpIncrese)) m_Exp += value;
    }

    void AddGear(RuneBuffArrayType effect, float value) {
        if (effect == RuneBuffArrayType::GoldDropPercentUp) m_Gold += value;
        if (effect == RuneBuffArrayType::ItemDropPercentUp) m_Items += value;
        if (effect == RuneBuffArrayType::GetExpIncrese) m_Exp += value;
    }

    void AddHero(const Hero& hero, const GameTableManager& tables) {
        for (int i = 0; i < Hero::kOptionCount; ++i)
            AddBuff(hero.m_Options[i], static_cast<float>(hero.m_OptionValues[i]));
        // A rune index without a row in the table adds nothing, and neither does such a weapon
        // below.
        for (const int index : hero.m_Runes) {
            if (const RuneTable* rune = tables.Find_RNT_Table(index))
                AddGear(rune->RuneEffects, rune->RuneEffectsValue);
        }
        const SpecialWeaponTable* weapon = tables.Find_SWT_Table(hero.m_Weapon);
        if (weapon) AddGear(weapon->m_WeaponEffect, weapon->m_WeaponEffectValue);
    }

    void AddPet(const PetTable& pet) {
        for (size_t i = 0; i < pet.m_PassiveType.size(); ++i) {
            if (pet.m_PassiveType[i] == PetPassiveArrayType::GoldDropPercentUp) m_Gold += pet.m_PassiveValue[i];
            if (pet.m_PassiveType[i] == PetPassiveArrayType::ItemDropPercentUP) m_Items += pet.m_PassiveValue[i];
        }
    }

    /// The highest tier that is owned in each slot counts, as in the battle.
    void AddEquipment(const Counts& owned, const GameTableManager& tables) {
        std::map<int, const MaterialMixTable*> worn;
        for (const MaterialMixTable& recipe : tables.m_MIX) {
            if (owned[recipe.m_iIndex] <= 0) continue;
            // A reference into the map: a slot seen for the first time starts as null and is
            // filled in place. With tiers 3 and 7 owned for one slot, only the buffs of tier 7 are
            // added.
            const MaterialMixTable*& best = worn[recipe.m_Armor_Pos];
            if (!best || recipe.m_ArrayIndex > best->m_ArrayIndex) best = &recipe;
        }
        for (const auto& [slot, recipe] : worn) {
            for (const auto& buff : recipe->m_BuffInfo) AddBuff(buff.m_BuffIndex, buff.m_EffectValue);
        }
    }

    /// The gold, experience and luck potions whose half hour has not passed by the server's clock.
    void AddPotions(const Account& account, Moment now) {
        // A potion never drunk has the moment 0, which lies so far back that it cannot count as
        // running.
        const auto runs = [&](int buff) { return now - account.m_Last.m_Potions[buff] < kPotionBuffSeconds; };
        if (runs(0)) m_Gold += kRewardPotionPercent;
        if (runs(1)) m_Exp += kRewardPotionPercent;
        if (runs(2)) m_Items += kRewardPotionPercent;
    }

    float m_Gold = 0;
    float m_Items = 0;
    float m_Exp = 0;
};

Luck LuckOf(const Account& account, const GameTableManager& tables, Moment now) {
    Luck luck;
    luck.AddPotions(account, now);
    for (const int uniqueIndex : account.m_Decks.m_Party) {
        // Empty party slots hold no hero's index, so they are passed over before the lookup.
        if (account.m_Heroes.contains(uniqueIndex)) luck.AddHero(account.m_Heroes.at(uniqueIndex), tables);
    }
    if (const PetTable* pet = tables.Find_PET_Table(account.m_Decks.m_Pet)) luck.AddPet(*pet);
    luck.AddEquipment(account.m_Belongings.m_Equipment, tables);
    return luck;
}

}  // namespace

// Changes nothing on the account. The mode and the start count keep their defaults here.
StartedStage RollStageRewards(const Call& call, const StageStateTable& stage, int level) {
    const CharLevelTable& pay = Found(call.tables.Find_LVT_Table(level));
    const Luck luck = LuckOf(call.account, call.tables, call.now);
    // With a base of 200 gold and 30 percent luck, the coins are 200 * 130 / 100 = 260.
    StartedStage rewards{.m_Floor = stage.m_Floor,
                         .m_Coins = ToInt(pay.m_iOneBattleGetGold * (100.0 + luck.m_Gold) / 100),
                         .m_Exp = ToInt(pay.m_iOneBattleGetExp * (100.0 + luck.m_Exp) / 100)};

    const std::array<int, 4> items = StageDropItems(stage);
    for (size_t i = 0; i < items.size(); ++i) {
        // An item without a table row keeps a count of 0 at its own place, so the later entries
        // keep their chances and PayDrops pays nothing for it.
        if (!call.tables.Find_MIT_Table(items[i])) continue;
        for (int roll = 0; roll < pay.m_iDropLoop; ++roll) {
            // Luck scales the chance rather than adding points to it: at 20 percent, 70 becomes 84
            // and 15 becomes 18.
            rewards.m_Drops[i] += call.Chance(kDropChances[i] * (1 + luck.m_Items / 100));
        }
    }
    return rewards;
}

StartedStage ClaimAndPayRun(Call& call, BattleMode mode) {
    const StartedStage started = ClaimBattle(call, mode, "StageStartCnt");
    // Checked before anything is paid, so a claim for another floor than the one started is
    // refused.
    Require(call.Int("StageIndex") == started.m_Floor);
    call.account.Earn(Claimed(call, "DropCoinCnt", started.m_Coins), LoginReply::kStage);
    call.account.AddPartyExp(Claimed(call, "ExpValue", started.m_Exp), call.tables);
    return started;
}

// A negative claim passes through unchanged; Account::Grant and Account::AddPartyExp refuse it.
int Claimed(const Call& call, std::string_view key, int granted) { return std::min(call.Int(key), granted); }

// Counts and items are matched by place, so the stage must be the one that was rolled. A claim
// list that is too short or too long is read as far as both lists go, and negative counts pay
// nothing.
void PayDrops(Call& call, const StartedStage& started, const StageStateTable& stage) {
    const std::vector<int> claimed = call.Ints("ItemDropCnt");
    const std::array<int, 4> items = StageDropItems(stage);
    for (size_t i = 0; i < std::min(claimed.size(), items.size()); ++i) {
        const int count = std::min(claimed[i], started.m_Drops[i]);
        if (count > 0) call.account.m_Belongings.m_Materials.Add(items[i], count);
    }
}

void FillGiftBox(Call& call, int tickets) {
    Rewards& rewards = call.account.m_Rewards;
    if (!rewards.m_GiftGaugeOn) return;
    rewards.m_GiftBoxGauge -= tickets * kGiftGaugePerTicket;
    if (rewards.m_GiftBoxGauge > 0) return;
    // Adding instead of resetting carries the surplus over: a gauge of 30 less 5 tickets is -20,
    // and the next box starts at 980.
    rewards.m_GiftBoxGauge += Rewards::kEmptyGiftBox;
    call.account.Deliver({.m_Amount = kGiftBoxRubies}, call.now);
}

}  // namespace crownlane::server
