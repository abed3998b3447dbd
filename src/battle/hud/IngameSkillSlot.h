#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Heron;
class Label;
class Sprite;
class Toggle;
struct SkillTable;

/// A hero's skill button, the only way in which the hero casts its skill. Add it to the node of a `<skillButton>`.
class IngameSkillSlot final : public Component {
public:
    /// A null unit empties it.
    void Init(Heron* unit);
    void ClickBtn();
    /// Runs one frame. The display calls it, so that the buttons work also in a mode that does not show them.
    void Advance();

    /// The hero's own switch for automatic casts, where it has one.
    const Toggle* m_AutoToggle = nullptr;

private:
    void Awake() override;
    void Auto();
    bool CanPay() const;
    bool TakeFreeCast();

    Button* m_Btn = nullptr;
    Sprite* m_SkillSprite = nullptr;
    Sprite* m_CoolTimeSlider = nullptr;
    Label* m_SkillNameLabel = nullptr;
    Label* m_NeedMPLabel = nullptr;
    Node* m_DieMaskRoot = nullptr;

    const SkillTable* m_pSKT = nullptr;
    Heron* m_MasterHeron = nullptr;
    float m_SkillCoolTimeLeftTime = 0;
    /// Which of the battle's auto-skill flags governs it.
    int m_iAllyType = 0;
    float fAutoInterval = 0.1f;
};

}  // namespace crownlane
