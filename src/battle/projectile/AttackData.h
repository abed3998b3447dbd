#pragma once

namespace crownlane {

class Heron;
struct SkillTable;

enum class AttackType { Normal, Skill };

/// One attack. Units are pooled and never destroyed, so the pointers stay valid while it flies.
struct AttackData {
    AttackType m_AttackType = AttackType::Normal;
    bool m_isSkill = false;
    bool m_isCritical = false;
    /// Sent back at its attacker, who cannot send it back again.
    bool m_isReturned = false;
    /// One hit before the critical roll and every factor.
    double m_fDefalutAttackStr = 0;
    /// The hit being dealt.
    double m_fAttackStr = 0;
    Heron* m_MasterHeron = nullptr;
    Heron* m_TargetHeron = nullptr;
    float m_fCriPercent = 0;
    const SkillTable* m_pSKT = nullptr;

    /// A hit that this one sets off: of the same base strength, but no skill and not critical.
    AttackData Echo(const SkillTable* skill, Heron* master, Heron* target) const {
        return {.m_fDefalutAttackStr = m_fDefalutAttackStr,
                .m_fAttackStr = m_fDefalutAttackStr,
                .m_MasterHeron = master,
                .m_TargetHeron = target,
                .m_fCriPercent = m_fCriPercent,
                .m_pSKT = skill};
    }
};

}  // namespace crownlane
