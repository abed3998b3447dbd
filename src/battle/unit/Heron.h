#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/GroupSlot.h"
#include "battle/projectile/AttackData.h"
#include "battle/rules/CharStateValue.h"
#include "battle/unit/HeronState.h"
#include "engine/scene/Node.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

class EffectPack;
class Figure;
class HeronPlate;
enum class FigureMaterial;

/// The clips that every figure has.
namespace HeronClip {
inline constexpr std::string_view kIdle = "idle";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kSkill = "skill";
inline constexpr std::string_view kDie = "die";
/// By skill slot.
inline constexpr std::array<std::string_view, kSkillSlot + 1> kAttacks{"attack1", "attack2", "attack3", kSkill};
}  // namespace HeronClip

/// One unit on the lane: a hero, monster, princess, pet or timed summon. `BattleManager` pools them.
class Heron : public Component {
public:
    // Life and movement, in Heron.cpp and HeronMovement.cpp.
    void Enable();
    void Init(std::shared_ptr<CharInvenData> hero, bool isAlly, int group, bool isEndLine);
    /// The numbers only: no figure, place or state.
    void InitSimple(std::shared_ptr<CharInvenData> hero, bool isAlly, int group, bool isEndLine);
    void InitCharSprite();
    /// Returns it to the pool, where it counts as dead.
    void Disable();
    void SetState(HeronState state);
    HeronState GetState() const { return m_CurState; }
    /// While it attacks only an attack's clip gets through. That restarts the clip; any other request does not.
    void SetAnimation(std::string_view name, bool isAttack);
    /// Shows the hit points after `m_CurHP` was written directly.
    void UpdateHPBarHeight();

    bool isDie() const { return m_isDie; }
    /// The princess and pets only follow the fight.
    bool IsCompanion() const { return m_ArmyType == ArmyType::Princess || m_ArmyType == ArmyType::Pet; }
    bool IsLivingFighter() const { return !m_isDie && !IsCompanion(); }
    bool IsIn(bool isAlly, int group) const { return m_isAlly == isAlly && m_iGroup == group; }
    bool IsPlayers() const { return IsIn(true, 0); }
    bool IsMonster() const { return Kind().m_isMonster; }
    /// Stays for a time only. Monsters of its class merely fight with its numbers.
    static bool IsSummon(const CharTable& kind) { return kind.m_ArmyType == ArmyType::Rovoduvad && !kind.m_isMonster; }
    bool IsSummon() const { return IsSummon(Kind()); }
    bool IsBoss() const { return m_CharStateValue.m_isEndLineBoss; }
    const CharTable& Kind() const { return *m_pCHT; }
    HeronPlate& Plate() const { return *m_Plate; }
    Vec2 Position() const { return GetNode().Position(); }
    float X() const { return Position().x; }
    /// The way it faces along the lane: 1 for allies, -1 for enemies.
    float Forward() const { return m_isAlly ? 1 : -1; }
    int Slot() const { return GroupSlot(m_isAlly, m_iGroup); }

    // Attacking, in HeronAttack.cpp.
    AttackData CreateAttackData(Heron* target, const SkillTable& skill, int slot);
    /// The passives that wait for a skill's first critical hit.
    void ProcessCriticalSkillPassive(const AttackData& attack);
    /// The moment of the clip at which the attack leaves.
    void AttackEvent();
    void AttackEndEvent();

    // Being hit, in HeronDamage.cpp.
    /// A hit from its own group heals. `hitNumber` counts a projectile's hits from 0.
    void AddDamage(const AttackData& attack, int hitNumber);
    void AddHP(double amount);
    /// The lowest free height for a damage number, which is then taken for a second.
    int GetEmptyDamageSpaceIndex();
    int GetEmptyCriDamageSpaceIndex();

    bool m_isUse = false;
    /// -1, or the summon whose figure it keeps between uses.
    int m_CharIndex = -1;
    bool m_isAlly = false;
    int m_iGroup = 0;
    /// For show only: it does nothing.
    bool m_isSample = false;
    std::shared_ptr<CharInvenData> m_pCharInvenData;
    ArmyType m_ArmyType = ArmyType::Knight;
    HeronState m_CurState = HeronState::None;
    CharStateValue m_CharStateValue;
    EffectPack* m_HitEffectPack = nullptr;
    EffectPack* m_PrincessEffectPack = nullptr;

    bool m_isAttcking = false;
    /// Seconds to the next attack.
    float m_fAttackInterval = 1;
    /// A new unit stands still for a second.
    float m_StunTime = 1;
    /// It casts its skill only when its button says so.
    bool m_isUseSkillBtn = false;
    /// A cast is ordered.
    bool m_UseSkillOn = false;
    /// Casts since the last free one.
    int m_iPassiveNoMPSkillAttackCnt = 0;
    /// The slot of the attack that has not left yet, or -1.
    int m_iCurSkillArrayIndex = -1;
    /// A knock-back runs.
    bool m_HitMoveing = false;

private:
    using DamageSpaces = std::array<float, 10>;

    void Awake() override;
    void LateUpdate() override;
    /// Whether its figure and bar stand between the left and right edges of the battle's view.
    bool IsWithinView() const;
    void UpdateBattle(float speedBuff);
    void UpdateSummonLife();
    void UpdateDeath(bool isEntry);
    void ChangeMaterial(FigureMaterial material);

    void SetBasePos();
    float NextRowHeight() const;
    void MoveAbleMove(float speedBuff);
    void MoveToBasePos();
    void SortSprite();

    void UpdateAttack(float speedBuff);
    int GetSkillArrayIndex();
    void StartAttack(const SkillTable& skill, int slot, Heron* target);
    void Fire();
    void ProcessSkillAttackPassive();
    void AnnouncePassive() const;
    void ShowSkillText(const SkillTable& skill);

    bool Roll(int percent) const;
    double TakeHeal(const Heron& healer, double amount);
    /// The damage taken; nothing when the hit was dodged or warded off.
    std::optional<double> TakeHit(const AttackData& attack, double strength, int hitNumber);
    void RollStuns(const AttackData& attack);
    void Stun(const Heron& attacker);
    void InterruptSkill();
    void ReturnHit(const AttackData& attack);
    void KnockBack(float force);
    void HitMoveEndEvent() { m_HitMoveing = false; }
    Routine FlashSprites();
    void TryRevival();
    void Die();
    void UpdateDamageSpaces();

    const CharTable* m_pCHT = nullptr;
    std::array<int, kSkillSlot + 1> m_SkillIndexes{};
    Node* m_CharSpriteRoot = nullptr;
    Figure* m_Figure = nullptr;
    HeronPlate* m_Plate = nullptr;

    bool m_isDie = false;
    bool m_StateChangeActiveOnce = false;
    float m_DiePastTime = 0;
    /// Its place in the formation, counted from the front line.
    float m_BasePos = 0;
    bool m_Moving = false;
    float m_StandingTime = 0;
    bool m_VanishOnceShowEffect = true;

    /// The attack that waits for its clip's fire event.
    std::optional<AttackData> m_pCurDamageData;
    bool m_CancelSkill = false;
    float m_MonstarSkillCoolTime = 3;
    float m_fShowSkillTextCoolTime = 1;
    bool m_isIntroBossSkillTipOnce = true;

    int m_iCurCriticalDevenseCnt = 0;
    DamageSpaces m_fDamageSpaceCoolTime{};
    DamageSpaces m_fCriDamageSpaceCoolTime{};
};

}  // namespace crownlane
