#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Label;
class Sprite;
struct PrincessSkillTable;

enum class PrincessSkillSlotState { None, Enable, UseSkill, CoolTime };

/// Runs one of a princess's skills through ready, in use and cooling down. It costs no mana.
/// Add it to the node of a `<princessButton>`.
class PrincessSkillSlot final : public Component {
public:
    /// A null skill hides it.
    void Init(bool isAlly, int group, const PrincessSkillTable* skill);
    void ClickBtn();
    void SetState(PrincessSkillSlotState state);
    PrincessSkillSlotState GetState() const { return m_CurState; }
    void SetImmediateEnable() { m_SkillCoolTimeLeftTime = -1; }
    /// Runs one frame. The display calls it, so that the slots work also in a mode that does not show them.
    void Advance();

private:
    void Awake() override;
    void Auto();
    void EnterState();
    void ShowTime(float secondsLeft, float fraction);

    Button* m_Btn = nullptr;
    Sprite* m_SkillSprite = nullptr;
    Sprite* m_LeftTimeGauge = nullptr;
    Label* m_SkillNameLabel = nullptr;
    Label* m_SkillLeftTimeLabel = nullptr;

    const PrincessSkillTable* m_pPST = nullptr;
    PrincessSkillSlotState m_CurState = PrincessSkillSlotState::None;
    float m_SkillUseTime = 0;
    /// Counts from the cast.
    float m_SkillCoolTimeLeftTime = 0;
    bool m_ActiveOnce = true;
    bool m_isAlly = true;
    int m_Group = 0;
    float fAutoInterval = 1;
};

}  // namespace crownlane
