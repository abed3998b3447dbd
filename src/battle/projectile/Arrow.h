#pragma once

#include <string>
#include <vector>

#include "battle/projectile/AttackData.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Particles;

enum class ArrowState { None, Move, Arrive };

/// Carries one attack to its target point and deals its hits there.
class Arrow : public Component {
public:
    /// It is invisible when there is no effect of that name.
    explicit Arrow(std::string resourceName) : m_ResourceName(std::move(resourceName)) {}

    /// Launches it. An attack without flight deals its first hit before this returns.
    void SetArrow(const AttackData& attack);
    void Disable();

    bool m_Enable = false;
    const std::string m_ResourceName;

private:
    void Awake() override;
    void Enable();
    void SetState(ArrowState state);
    void FixedUpdate() override;
    void Step();
    Vec2 FindTargetPoint() const;
    void Face(Vec2 direction) const;
    void Move();
    void Pierce();
    void Arrive();
    void Hit(Heron& target);
    void CriDamageCalculate();
    void ProcessSuckBlood();

    Particles* m_Effect = nullptr;
    AttackData m_pAttackData;
    ArrowState m_ArrowState = ArrowState::None;
    bool m_StateChangeActiveOnce = false;
    /// All hits are dealt, and it only lingers.
    bool m_isDie = false;
    bool m_hadCritical = false;
    Vec2 m_TargetPos{0};
    /// From the target's feet to the middle of its body.
    Vec2 m_TargetOffset{0};
    Vec2 m_UpForce{0};
    float m_AddSpeed = 0;
    float m_fAttackLeftTime = 0;
    int m_iCurAttackCnt = 0;
    std::vector<const Heron*> m_AlreadySendDamage;
};

}  // namespace crownlane
