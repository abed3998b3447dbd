/*
 * Works out what an attack does to the unit it reaches. `AddDamage` splits on the attacker's side,
 * `TakeHeal` for its own and `TakeHit` for a foe, and then shows an effect and a number for the
 * amount it gets back. `TakeHit` goes through stuns, interruption, mana, returned hits, reductions
 * and dodging in that order, before hit points change. Heals and hits both change hit points
 * through `AddHP`, where revival and death are settled. A returned hit calls `AddDamage` on the
 * attacker from within `TakeHit`, so either unit can die in the middle of the exchange.
 */
#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"
#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMapManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/rules/HeroEffects.h"
#include "battle/rules/HitRules.h"
#include "battle/stage/Achievements.h"
#include "battle/stage/Stage.h"
#include "battle/unit/DamageNumManager.h"
#include "battle/unit/Heron.h"
#include "battle/unit/HeronPlate.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Tween.h"
#include "frame/EffectPack.h"
#include "frame/ErrorList.h"
#include "frame/OptionWindow.h"
#include "frame/RewardTextManager.h"
#include "tables/data/CombatRules.h"

namespace crownlane {
namespace {

constexpr float kSkillShake = 5;
constexpr int kArcherStunChance = 5;
constexpr int kReturnedHitSkill = 1;
constexpr double kRevivedHPFraction = 0.1;
/// Up to here the infinity dungeon's monsters hold their ground.
constexpr float kInfinityKnockBackStart = 18000;
constexpr std::string_view kGuardEffect = "2D_Guard_02";

bool IsOn(OptionTypeIndex option) { return Main::m_OptionWindow->GetOptionOnOffState(option); }

void Announce(int text, const Heron& unit) {
    Main::m_DamageNumManager->CreateDamageNumETC(ErrorList::GetErrorText(text), unit);
}

int TakeSpace(std::span<float> spaces) {
    const auto free = std::ranges::find_if(spaces, [](float seconds) { return seconds <= 0; });
    // With all ten heights taken, numbers share height 1 and no timer is touched.
    if (free == spaces.end()) return 1;
    *free = 1;
    return static_cast<int>(free - spaces.begin());
}

}  // namespace

// A chance of 0 never succeeds, as the draw starts at 0.
bool Heron::Roll(int percent) const { return GetRandom().Range(0, 100) < percent; }

void Heron::AddDamage(const AttackData& attack, int hitNumber) {
    if (m_isDie) return;
    const Heron& master = *attack.m_MasterHeron;
    if (attack.m_isSkill && master.m_isAlly && attack.m_pSKT->m_SearchTargetType != SearchTargetType::WeekAlly) {
        Main::m_BattleMapManager->ShockCamera(kSkillShake);
    }

    const double strength = attack.m_fAttackStr * GetElementX(master.Kind().m_Elements, Kind().m_Elements);
    const std::optional<double> amount =
        master.m_isAlly == m_isAlly ? TakeHeal(master, strength) : TakeHit(attack, strength, hitNumber);
    if (!amount) return;

    if (attack.m_pSKT && IsOn(OptionTypeIndex::BattleEffect))
        m_HitEffectPack->PlayEffect(attack.m_pSKT->m_HitEffectName);
    if (IsOn(OptionTypeIndex::ShowNormalDamage) || (attack.m_isCritical && IsOn(OptionTypeIndex::ShowCriDamage))) {
        Main::m_DamageNumManager->CreateDamageNum(attack, *amount, *this);
    }
}

double Heron::TakeHeal(const Heron& healer, double amount) {
    if (healer.m_iGroup != m_iGroup) return amount;
    amount = BoostedHeal(amount, Main::m_BattleManager->GroupHeroes(m_isAlly, m_iGroup));
    AddHP(amount);
    return amount;
}

std::optional<double> Heron::TakeHit(const AttackData& attack, double strength, int hitNumber) {
    BattleManager& battle = *Main::m_BattleManager;
    Heron& master = *attack.m_MasterHeron;
    const bool isFirstHit = hitNumber == 0;
    // Everything up to the dodge happens whether or not the hit lands: even a dodged one can stun,
    // break a skill, take mana and be sent back.
    RollStuns(attack);
    if (attack.m_AttackType == AttackType::Skill && IsMonster()) InterruptSkill();
    master.m_CharStateValue.m_OneStageAttackDamage += ToLong(strength);

    if (const float mana = StolenMana(*master.m_pCharInvenData); mana != 0) {
        Main::m_BattleMPManager->AddMP(master.m_isAlly, master.m_iGroup, mana);
        Main::m_BattleMPManager->AddMP(m_isAlly, m_iGroup, -mana);
    }
    const Defences defences =
        Defences::Of(*m_pCharInvenData, battle.GroupHeroes(m_isAlly, m_iGroup), battle.GroupPet(m_isAlly, m_iGroup));
    // A hit that was itself sent back is not returned again, or two such units could throw it back
    // and forth.
    if (Roll(defences.m_ReturnChance) && !attack.m_isReturned) ReturnHit(attack);

    // The two figures are the strength with and without the element factor: an attack of 100 with
    // a factor of 1.5 starts as 150 and 100.
    Damage damage{strength, attack.m_fAttackStr};
    damage.Reduce(defences.m_ReducePercent);
    if (attack.m_isCritical && m_iCurCriticalDevenseCnt < defences.m_CriticalBlocks) {
        ++m_iCurCriticalDevenseCnt;
        if (damage.m_Amount > 0) damage = {attack.m_fDefalutAttackStr, attack.m_fDefalutAttackStr};
        Announce(Text::CriticalBlocked, *this);
    }

    // Only a projectile's first hit can be dodged; later ones roll against 0.
    const bool dodges = Roll(isFirstHit ? defences.m_DodgeChance : 0);
    if (dodges) Announce(Text::Dodged, *this);
    if (dodges || battle.GetArtifactGodMode(*this)) {
        if (IsPlayers()) m_HitEffectPack->PlayEffect(kGuardEffect);
        return std::nullopt;
    }

    AddHP(-damage.m_Amount);
    // If 150 lands where 100 would have without elements, the balance moves by 50: up when an
    // enemy is hit, down when an ally is.
    if (damage.m_Amount > 0) battle.m_fElementAdvantage -= Forward() * (damage.m_Amount - damage.m_WithoutElement);
    if (attack.m_isCritical || Main::m_Stage->m_StageType != StageType::Raid) Start(FlashSprites());
    const float extraForce = isFirstHit ? GearSum(*master.m_pCharInvenData, RuneBuffArrayType::SkillHitBackForce) : 0;
    KnockBack(extraForce + static_cast<float>(attack.m_pSKT ? attack.m_pSKT->m_HitBackForce : 0));
    return damage.m_Amount;
}

void Heron::RollStuns(const AttackData& attack) {
    const Heron& master = *attack.m_MasterHeron;
    if (!master.IsMonster() && master.m_ArmyType == ArmyType::Archer && !attack.m_isSkill && Roll(kArcherStunChance)) {
        Stun(master);
        if (master.m_isAlly) Announce(Text::Stunned, *this);
    }
    ForEachPassiveEffect(*master.m_pCharInvenData, [&](PassiveArrayType effect, float chance) {
        if (effect != PassiveArrayType::SkillCriStunPercent || GetRandom().Range(0.0f, 100.0f) >= chance) return;
        Stun(master);
        if (master.m_isAlly) master.AnnouncePassive();
    });
}

void Heron::Stun(const Heron& attacker) {
    m_StunTime = 1;
    // An enemy's stun merely sets the timer; the attack in progress is broken off only when an
    // ally does the stunning.
    if (!attacker.m_isAlly) return;
    SetAnimation(HeronClip::kIdle, true);
    m_isAttcking = false;
    m_iCurSkillArrayIndex = -1;
    m_HitEffectPack->PlayEffect("2D_Status_Sleep_01");
}

void Heron::InterruptSkill() {
    const bool isSteadfast = Main::m_Stage->m_StageType == StageType::InfinityDungeon ? Kind().HasSkill() : IsBoss();
    // Bosses, or in the infinity dungeon monsters with a skill, are stopped only while a skill is
    // pending; other monsters are stopped in any attack.
    if (isSteadfast && m_iCurSkillArrayIndex != kSkillSlot) return;
    m_isAttcking = false;
    if (!isSteadfast) return;

    m_iCurSkillArrayIndex = -1;
    // The clip's fire event may still come, and `AttackEvent` drops it when it sees this flag.
    m_CancelSkill = true;
    m_Plate->HideSkillText();
    m_HitEffectPack->PlayEffect("bossSkillCancel");
    Main::m_RewardTextManager->AddRewardText(ErrorList::GetErrorText(Text::BossSkillCancelled));
}

void Heron::ReturnHit(const AttackData& attack) {
    if (IsPlayers()) m_HitEffectPack->PlayEffect("ChargeEnd_1shot");
    if (attack.m_TargetHeron) {
        AttackData returned = attack.Echo(Main::m_GameTableManager->Find_SKT_Table(kReturnedHitSkill),
                                          attack.m_TargetHeron, attack.m_MasterHeron);
        returned.m_isReturned = true;
        attack.m_MasterHeron->AddDamage(returned, 0);
    }
    Announce(Text::Reflected, *this);
}

void Heron::KnockBack(float force) {
    const StageType type = Main::m_Stage->m_StageType;
    // With a force of 30 an ordinary enemy flies 120 and a boss 30, both in 0.4 seconds; an ally
    // goes 30 in 0.25.
    float distance = m_isAlly || IsBoss() ? force : force * 4;
    if (IsDuel(type) || (!m_isAlly && type == StageType::InfinityDungeon && X() <= kInfinityKnockBackStart))
        distance = 1;

    // A new knock-back takes over from the one that runs.
    if (std::exchange(m_HitMoveing, true)) Tween::StopAll(GetNode());
    Tween::MoveX(GetNode(), X() - Forward() * distance,
                 {.m_Time = m_isAlly ? 0.25f : force / 30 * 0.25f + 0.15f,
                  .m_Ease = m_isAlly ? Ease::Linear : Ease::OutQuart,
                  .m_OnComplete = [this] { HitMoveEndEvent(); }});
}

Routine Heron::FlashSprites() {
    ChangeMaterial(FigureMaterial::Hit);
    co_await Seconds(0.1f);
    // The unit may have died during the wait, and its corpse must keep its own material.
    ChangeMaterial(m_isDie ? FigureMaterial::Die : FigureMaterial::Normal);
}

void Heron::AddHP(double amount) {
    // A hit that was sent back may have finished it off while it was still taking another.
    if (m_isDie) return;
    BattleManager& battle = *Main::m_BattleManager;
    double& hp = m_CharStateValue.m_CurHP;
    hp = std::min(hp + amount, m_CharStateValue.m_BuffDefaultHP);
    if (amount < 0) {
        if (!m_isAlly && IsMonster()) battle.AddRaidTotalAttackValue(ToLong(amount));
        (m_isAlly ? battle.m_fNDPS : battle.m_fDPS) += std::trunc(amount);
    }

    if (hp <= 0) TryRevival();
    // Tested again because a revival has put hit points back: with a maximum of 2000 they are now
    // 200, and the unit lives on.
    if (hp <= 0) Die();
    if (IsBoss()) Main::m_StageWindowManager->UpdateStageBossHP(this, true);
    m_Plate->ShowHP(m_CharStateValue);
}

void Heron::TryRevival() {
    // The roll is made at each deadly blow and nothing here counts revivals, so a unit can come
    // back more than once.
    if (!Roll(WholeGearSum(*m_pCharInvenData, RuneBuffArrayType::RevivalPercent))) return;
    m_CharStateValue.m_CurHP = m_CharStateValue.m_BuffDefaultHP * kRevivedHPFraction;
    if (IsPlayers()) Main::m_RewardTextManager->AddRewardText(ErrorList::GetErrorText(Text::Revived));
}

void Heron::Die() {
    m_CharStateValue.m_CurHP = 0;
    // Set here and not left to `UpdateDeath`, so that further hits in the same frame are turned
    // away.
    m_isDie = true;
    SetState(HeronState::Die);
    if (IsPlayers()) Count(kHeroesFallen);
    if (!IsMonster()) return;
    Count(IsBoss() ? kBossesDefeated : kMonstersDefeated);
    if (m_isAlly) return;
    m_HitEffectPack->PlayEffect("Coin");
    Main::m_BattleManager->KillMonster(*this);
}

int Heron::GetEmptyDamageSpaceIndex() { return TakeSpace(m_fDamageSpaceCoolTime); }

int Heron::GetEmptyCriDamageSpaceIndex() { return TakeSpace(m_fCriDamageSpaceCoolTime); }

void Heron::UpdateDamageSpaces() {
    const float seconds = DeltaTime();
    // Stopping at 0 marks the height as free for `TakeSpace`.
    for (float& taken : m_fDamageSpaceCoolTime) taken = std::max(taken - seconds, 0.0f);
    for (float& taken : m_fCriDamageSpaceCoolTime) taken = std::max(taken - seconds, 0.0f);
}

}  // namespace crownlane
