/*
 * Flies one attack to its target point and deals its damage, then goes idle so that the same
 * object can be launched again. SetArrow copies the attack, resets the flight and takes the first
 * step, and FixedUpdate takes the later ones. The state goes from Move to Arrive, or straight to
 * Arrive for a skill without speed, and ends in Disable. Each hit rolls its critical into the
 * arrow's own copy of the attack before the target receives it. Piercing arrows hit units on the
 * way instead of at the end.
 */
#include "battle/projectile/Arrow.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

#include "base/Random.h"
#include "battle/field/BattleManager.h"
#include "battle/rules/HitRules.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/figure/Particles.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "items/UsePotionWindow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// Units per second for a skill whose m_ArrowSpeed is 100. After one second of flight the
// acceleration has raised it to 770.
constexpr float kBaseSpeed = 700;
constexpr float kAcceleration = 70;
constexpr float kArrivalDistance = 10;
/// From the front line to the middle of a side, and to the far edge of the screen.
constexpr float kCentreDistance = 380;
constexpr float kEndDistance = 660;

constexpr float kSoundVolume = 0.6f;

constexpr int kAttackPotion = 122;
constexpr int kCriticalPotion = 123;
constexpr int kLifeStealSkill = 54;

Vec2 MiddleOfBody(const Heron& unit) { return {0, static_cast<float>(unit.Kind().m_HPBarHeight) * 0.5f}; }

}  // namespace

// This must have run before the first launch, because Enable uses m_Effect without a check.
void Arrow::Awake() {
    m_Effect = &GetNode().AddChild("Effect").Add<Particles>();
    m_Effect->Load(m_ResourceName);
}

// Clears what the last flight left behind. With m_fAttackLeftTime at 0, the first step in Arrive
// deals a hit without waiting.
void Arrow::Enable() {
    m_Enable = true;
    m_isDie = m_hadCritical = false;
    m_ArrowState = ArrowState::None;
    m_AddSpeed = m_fAttackLeftTime = 0;
    m_iCurAttackCnt = 0;
    m_AlreadySendDamage.clear();
    m_Effect->SetSoundVolume(Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::SoundFx) ? kSoundVolume : 0);
    m_Effect->SetActive(true);
    SetActive(true);
}

void Arrow::Disable() {
    // An idle arrow is left alone, so ArrowManager::Clear can call this on its whole list. Once
    // m_Enable is false, GetEmpty may hand the arrow out again.
    if (!std::exchange(m_Enable, false)) return;
    // A lingering that is cut short must not end its next flight.
    if (m_isDie) Tween::StopAll(GetNode());
    SetActive(false);
}

void Arrow::SetState(ArrowState state) {
    m_ArrowState = state;
    // Tells Arrive that its next step is the first one. Arrive lowers the flag itself.
    m_StateChangeActiveOnce = true;
}

// The skill and the master must not be null. A null target is allowed.
void Arrow::SetArrow(const AttackData& attack) {
    const SkillTable& skill = *attack.m_pSKT;
    const Heron& master = *attack.m_MasterHeron;
    m_pAttackData = attack;
    m_TargetOffset = attack.m_TargetHeron ? MiddleOfBody(*attack.m_TargetHeron) : Vec2(0, 30);
    // Reads both the copied attack and the offset, so it has to come after them.
    m_TargetPos = FindTargetPoint();

    const Vec2 launch = master.Position() + MiddleOfBody(master);
    // A curved shot over a distance of 400 starts with an upward push of 1200, which Move weakens
    // at every step.
    m_UpForce = {0, skill.m_isCurved ? 3 * glm::distance(launch, m_TargetPos) : 0};
    GetNode().SetPosition(launch);
    Face({master.Forward(), 0});
    Enable();
    // Has to follow Enable, which sets the state back to None. At speed 0 Move would get nowhere,
    // so such an attack arrives at once.
    SetState(skill.m_ArrowSpeed == 0 ? ArrowState::Arrive : ArrowState::Move);
    Step();
}

// With the front line at 100 and Forward() at 1, AllyCenter lies at -280, EnemyCenter at 480 and
// EnemyEnd at 760. Fixed and TargetPos aim at the target's body, and without a target fall back to
// the enemy centre.
Vec2 Arrow::FindTargetPoint() const {
    const float front = Main::m_BattleManager->m_fCurAllyFrontLine;
    const float forward = m_pAttackData.m_MasterHeron->Forward();
    switch (m_pAttackData.m_pSKT->m_ArrivePosType) {
        using enum ArrowArrivePosType;
        case AllyCenter: return {front - forward * kCentreDistance, 0};
        case EnemyEnd: return {front + forward * kEndDistance, 0};
        case Fixed:
        case TargetPos:
            if (m_pAttackData.m_TargetHeron) return m_pAttackData.m_TargetHeron->Position() + m_TargetOffset;
            break;
        case EnemyCenter: break;
    }
    return {front + forward * kCentreDistance, 0};
}

void Arrow::Face(Vec2 direction) const {
    // Effects are drawn flying to the right. Those going left are mirrored, not turned upside down.
    const bool leftwards = direction.x < 0;
    GetNode().SetMirrored(leftwards);
    // The absolute x keeps the angle between -90 and 90 degrees. A direction of (-1, 1) is
    // mirrored and turned by -45 degrees.
    GetNode().SetRotation(glm::degrees(std::atan2(leftwards ? -direction.y : direction.y, std::abs(direction.x))));
}

void Arrow::FixedUpdate() { Step(); }

// One call runs one state, so an arrow that arrives in Move deals its first arrival hit in the
// next step.
void Arrow::Step() {
    if (!m_Enable || m_isDie) return;
    if (m_ArrowState == ArrowState::Move) {
        Move();
    } else if (m_ArrowState == ArrowState::Arrive) {
        Arrive();
    }
}

void Arrow::Move() {
    const SkillTable& skill = *m_pAttackData.m_pSKT;
    // TargetPos follows a moving target. Fixed keeps the point found at launch.
    if (skill.m_ArrivePosType == ArrowArrivePosType::TargetPos && m_pAttackData.m_TargetHeron) {
        m_TargetPos = FindTargetPoint();
    }
    m_AddSpeed += kAcceleration * kFixedStepSeconds;
    m_UpForce *= 0.95f;

    const Vec2 from = GetNode().Position();
    const float distance = glm::distance(from, m_TargetPos);
    // On the point itself there is no direction, and dividing by the distance would fail.
    const Vec2 heading = distance > 0 ? (m_TargetPos - from) / distance : Vec2(0);
    const Vec2 movement = (m_UpForce + heading * (m_AddSpeed + kBaseSpeed)) * kFixedStepSeconds *
                          (static_cast<float>(skill.m_ArrowSpeed) / 100);
    // A fast one can step right over its point.
    const bool passes = glm::dot(movement, heading) >= distance;
    GetNode().SetPosition(passes ? m_TargetPos : from + movement);
    if (skill.m_isCurved || m_Effect->Flies()) Face(movement);
    if (glm::distance(GetNode().Position(), m_TargetPos) < kArrivalDistance) SetState(ArrowState::Arrive);
    if (skill.m_ArrivePosType == ArrowArrivePosType::EnemyEnd) Pierce();
}

void Arrow::Pierce() {
    for (Heron* unit : Main::m_BattleManager->GetArrowNearUnits(m_pAttackData, GetNode().Position())) {
        // A unit stays within reach for several steps but is hit once per flight. Enable empties
        // the list for the next one.
        if (std::ranges::find(m_AlreadySendDamage, unit) != m_AlreadySendDamage.end()) continue;
        Hit(*unit);
        m_AlreadySendDamage.push_back(unit);
    }
}

void Arrow::Arrive() {
    const SkillTable& skill = *m_pAttackData.m_pSKT;
    Heron* const target = m_pAttackData.m_TargetHeron;
    if (std::exchange(m_StateChangeActiveOnce, false)) {
        // A piercing arrow has dealt its hits on the way and ends here without another.
        if (skill.m_ArrivePosType == ArrowArrivePosType::EnemyEnd) return Disable();
        GetNode().SetPosition({m_TargetPos.x, 0});
        GetNode().SetRotation(0);
        if (m_Effect->Flies()) m_Effect->SetActive(false);
    }
    if (skill.m_isArriveFollowTarget && target) GetNode().SetPosition(target->Position());

    m_fAttackLeftTime -= kFixedStepSeconds;
    if (m_fAttackLeftTime > 0) return;
    // The time is set, not added, so any overshoot is lost. With an interval of 0.05 and steps of
    // 0.02, hits come every third step, 0.06 apart.
    m_fAttackLeftTime = skill.m_fAttackInterval;
    if (skill.m_isMultiTarget) {
        // Units are looked up anew for each hit, so those who enter or leave the area between hits
        // are counted accordingly.
        for (Heron* unit : Main::m_BattleManager->GetArrowNearUnits(m_pAttackData, GetNode().Position())) Hit(*unit);
    } else if (target) {
        Hit(*target);
    }

    // The hit counts even if nobody was there to take it, so an attack without a target still
    // ends.
    if (++m_iCurAttackCnt < HitCount(*m_pAttackData.m_MasterHeron->m_pCharInvenData, skill)) return;
    if (skill.m_AttackCnt != 1 || skill.m_fAttackInterval <= 0) return Disable();
    // A skill with a single attack stays for one interval more. m_Enable remains true meanwhile,
    // which keeps the arrow from being reused, and m_isDie stops its steps.
    m_isDie = true;
    // The tween's value is ignored, as it serves only as a timer.
    Tween::Value(GetNode(), 1, 0, [](float) {},
                 {.m_Time = skill.m_fAttackInterval, .m_OnComplete = [this] { Disable(); }});
}

void Arrow::Hit(Heron& target) {
    // Must come before AddDamage, since it fills in the strength and the critical flag. It rolls
    // for each target, so one volley can be critical for some and not for others.
    CriDamageCalculate();
    target.AddDamage(m_pAttackData, m_iCurAttackCnt);
    ProcessSuckBlood();
    // The passive is triggered at most once per flight. The exchange stands last, so a hit that is
    // not a critical skill hit does not use it up.
    if (m_pAttackData.m_isSkill && m_pAttackData.m_isCritical && !std::exchange(m_hadCritical, true)) {
        m_pAttackData.m_MasterHeron->ProcessCriticalSkillPassive(m_pAttackData);
    }
}

void Arrow::CriDamageCalculate() {
    AttackData& attack = m_pAttackData;
    const Heron& master = *attack.m_MasterHeron;
    // Starts from the unchanged base at each hit, so the factors below do not pile up over several
    // hits.
    double strength = attack.m_fDefalutAttackStr;
    float chance = attack.m_fCriPercent;
    if (master.IsPlayers()) {
        if (Main::m_UsePotionWindow->GetPotionState(kAttackPotion)) strength *= 1.2;
        // Multiplies the chance instead of adding points: 20 becomes 22.
        if (Main::m_UsePotionWindow->GetPotionState(kCriticalPotion)) chance *= 1.1f;
    }
    attack.m_isCritical = GetRandom().Range(0.0f, 100.0f) < chance;
    if (attack.m_isCritical) strength = CriticalStrength(strength, master.m_CharStateValue);
    attack.m_fAttackStr = strength * Main::m_BattleManager->GetArtifactAttackDamageMultiple(master);
}

void Arrow::ProcessSuckBlood() {
    Heron& master = *m_pAttackData.m_MasterHeron;
    const float percent = master.m_CharStateValue.m_CurSuckPercent;
    if (percent <= 0 || IsDuel(Main::m_Stage->m_StageType)) return;
    AttackData heal = m_pAttackData.Echo(Main::m_GameTableManager->Find_SKT_Table(kLifeStealSkill), &master, &master);
    // Healing follows the base strength, without potions, criticals or artifacts. A base of 500 at
    // 4 percent heals 20.
    heal.m_fAttackStr = heal.m_fDefalutAttackStr = m_pAttackData.m_fDefalutAttackStr / 100 * percent;
    // Goes straight to the master and not through Hit, so the healing rolls no critical and sets
    // off no further life steal.
    master.AddDamage(heal, m_iCurAttackCnt);
}

}  // namespace crownlane
