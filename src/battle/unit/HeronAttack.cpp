/*
 * Decides when a unit attacks and with what, and sends the attack off. `UpdateAttack` waits for
 * the countdown or for an ordered cast, draws a slot, seeks a target and calls `StartAttack`,
 * which builds the attack and keeps it in `m_pCurDamageData`. A hero's skill leaves right there;
 * other attacks wait until the clip's event reaches `AttackEvent`. Both ways end in `Fire`, which
 * empties the store and makes the projectile. `AttackEndEvent` then frees the unit for the next
 * attack.
 */
#include "base/Random.h"
#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMapManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/projectile/ArrowManager.h"
#include "battle/rules/HeroEffects.h"
#include "battle/rules/HitRules.h"
#include "battle/stage/Stage.h"
#include "battle/unit/DamageNumManager.h"
#include "battle/unit/Heron.h"
#include "battle/unit/HeronPlate.h"
#include "frame/EffectPack.h"
#include "frame/OptionWindow.h"
#include "net/UserData.h"

namespace crownlane {
namespace {

constexpr int kLoneHealerAttack = 0;
constexpr int kBossSkillTip = 1;
constexpr float kBossSkillTipMana = 100;
constexpr float kBossSkillShake = 20;

/// The skill record of the projectile that a passive adds to a critical skill.
std::optional<int> BonusSkillOf(PassiveArrayType passive) {
    switch (passive) {
        case PassiveArrayType::Skill1: return 78;
        case PassiveArrayType::Skill2: return 79;
        case PassiveArrayType::Skill3: return 80;
        default: return std::nullopt;
    }
}

Color ToColor(TableColor color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void Heron::UpdateAttack(float speedBuff) {
    m_fAttackInterval -= DeltaTime();
    // An ordered cast breaks into a running attack and ignores the countdown. Without an order the
    // last attack must be over and the countdown below 0.
    if (!m_UseSkillOn && (m_isAttcking || m_fAttackInterval >= 0)) return;

    const BattleManager& battle = *Main::m_BattleManager;
    // An interval of 2 with a buff of 1.25 gives 1.6 seconds. It restarts before a target is
    // sought, so a unit that finds none waits a full interval before it tries again.
    m_fAttackInterval = m_CharStateValue.m_CurAttackInterval / speedBuff;
    const int slot = GetSkillArrayIndex();
    // With nobody left to heal, a healer fights.
    const bool isLoneHealer =
        m_isAlly && m_ArmyType == ArmyType::Healer && slot != kSkillSlot && battle.GetAliveCnt(true) == 1;
    const SkillTable* skill =
        Main::m_GameTableManager->Find_SKT_Table(isLoneHealer ? kLoneHealerAttack : m_SkillIndexes[slot]);
    if (!skill) return;

    Heron* target = battle.SerchTarget(skill->m_SearchTargetType, *this, slot == kSkillSlot);
    if (target || skill->m_SearchTargetType == SearchTargetType::None) StartAttack(*skill, slot, target);
}

int Heron::GetSkillArrayIndex() {
    int slot = kSkillSlot;
    // The unit casts by itself on a draw of up to 30, and just when it has no skill button and its
    // cooldown is below 0.
    if (GetRandom().Range(0, 100) <= 30 && !m_isUseSkillBtn && m_MonstarSkillCoolTime < 0) {
        m_MonstarSkillCoolTime = Main::m_Stage->m_StageType == StageType::InfinityDungeon ? 30 : 3;
    } else {
        const int draw = GetRandom().Range(0, 100);
        // A draw of 0 or above 40 gives slot 0, 11 to 40 slot 1 and 1 to 10 slot 2: 25 means slot
        // 1, 7 means slot 2.
        slot = draw == 0 || draw > 40 ? 0 : draw > 10 ? 1 : 2;
    }
    if (std::exchange(m_UseSkillOn, false)) slot = kSkillSlot;
    // A slot without a skill falls back to slot 0, even for an ordered cast, whose order is used
    // up by then.
    return m_SkillIndexes[slot] == -1 ? 0 : slot;
}

void Heron::StartAttack(const SkillTable& skill, int slot, Heron* target) {
    m_iCurSkillArrayIndex = slot;
    SetAnimation(HeronClip::kAttacks[slot], true);
    m_pCurDamageData = CreateAttackData(target, skill, slot);
    if (slot == kSkillSlot) {
        ShowSkillText(skill);
        ++m_iPassiveNoMPSkillAttackCnt;
        ProcessSkillAttackPassive();
        if (IsBoss() && Main::m_Stage->IsIntroBattle() && std::exchange(m_isIntroBossSkillTipOnce, false)) {
            Main::m_StageWindowManager->ShowIntroTip(kBossSkillTip);
            Main::m_BattleMPManager->AddMP(true, 0, kBossSkillTipMana);
        }
    }
    // A monster's skill stays bound to its clip, which leaves time for `InterruptSkill` to stop
    // it.
    m_isAttcking = slot != kSkillSlot || IsMonster();
    if (!m_isAttcking) Fire();
}

AttackData Heron::CreateAttackData(Heron* target, const SkillTable& skill, int slot) {
    const bool isSkill = slot == kSkillSlot;
    return {.m_AttackType = isSkill ? AttackType::Skill : AttackType::Normal,
            .m_isSkill = isSkill,
            .m_fDefalutAttackStr = HitStrength(m_CharStateValue, skill, isSkill),
            .m_MasterHeron = this,
            .m_TargetHeron = target,
            .m_fCriPercent = m_CharStateValue.m_CurCriticalPercent + Main::m_BattleManager->GetArtifactCri(*this),
            .m_pSKT = &skill};
}

void Heron::Fire() {
    // Callers make sure that an attack is waiting. Emptying the store as it is read keeps a later
    // clip event from sending the same attack twice.
    const AttackData attack = *std::exchange(m_pCurDamageData, std::nullopt);
    Main::m_ArrowManager->CreateArrow(attack);
    if (Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::BattleEffect)) {
        m_HitEffectPack->PlayEffect(attack.m_pSKT->m_FireEffectName);
    }
    if (attack.m_isSkill && IsBoss()) Main::m_BattleMapManager->ShockCamera(kBossSkillShake);
}

void Heron::AttackEvent() {
    // `InterruptSkill` has cancelled the cast: this event uses up the flag and nothing leaves.
    if (std::exchange(m_CancelSkill, false)) return;
    if (m_pCurDamageData) Fire();
    m_iCurSkillArrayIndex = -1;
}

void Heron::AttackEndEvent() { m_isAttcking = false; }

void Heron::ProcessSkillAttackPassive() {
    ForEachPassiveEffect(*m_pCharInvenData, [this](PassiveArrayType effect, float percent) {
        if (effect != PassiveArrayType::SkillUseAllAllyHealPercent) return;
        for (Heron* unit : Main::m_BattleManager->m_UnitList) {
            if (!unit->IsLivingFighter() || !unit->IsIn(m_isAlly, m_iGroup)) continue;
            // Based on the default hit points: 5 percent of 2000 adds 100, up to the cap in
            // `AddHP`.
            unit->AddHP(percent * (unit->m_CharStateValue.m_DefaultHP / 100));
        }
    });
}

void Heron::ProcessCriticalSkillPassive(const AttackData& attack) {
    ForEachPassiveEffect(*m_pCharInvenData, [&](PassiveArrayType effect, float value) {
        if (effect == PassiveArrayType::SkillCriAddMP) Main::m_BattleMPManager->AddMP(m_isAlly, m_iGroup, value);
        const std::optional<int> bonus = BonusSkillOf(effect);
        // Here the value is a chance in percent, whereas for `SkillCriAddMP` it is the mana
        // itself.
        if (!bonus || GetRandom().Range(0.0f, 100.0f) >= value) return;
        Main::m_ArrowManager->CreateArrow(
            attack.Echo(Main::m_GameTableManager->Find_SKT_Table(*bonus), this, attack.m_TargetHeron));
        AnnouncePassive();
    });
}

void Heron::AnnouncePassive() const {
    const PassiveTable& passive = *Main::m_GameTableManager->Find_PSV_Table(m_pCharInvenData->m_PassiveIndex);
    Main::m_DamageNumManager->CreateDamageNumETC(passive.m_Name[Main::m_UserData->m_SelectedLanguageIndex], *this);
}

void Heron::ShowSkillText(const SkillTable& skill) {
    // A fully clear top colour marks a skill whose name is not shown.
    if (skill.m_SkillTextGradientTopColor.a == 0 || m_fShowSkillTextCoolTime > 0) return;
    m_fShowSkillTextCoolTime = GetRandom().Range(1.0f, 2.0f);
    const std::string_view name = skill.m_SkillName[Main::m_UserData->m_SelectedLanguageIndex];
    m_Plate->ShowSkillText(IsMonster() ? "WARNING!!" : name, ToColor(skill.m_SkillTextGradientTopColor),
                           ToColor(skill.m_SkillTextGradientBottomColor));
}

}  // namespace crownlane
