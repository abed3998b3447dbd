#pragma once

#include "engine/scene/Component.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Gauge;
class Heron;
class Label;

enum class InGameCharStatOpenType { Stage, ResultWindow };

/// A hero's card: in the battle it follows the hit points, and on a result window it counts the experience up.
/// Add it to the node of a `<battleCard>` or a `<resultCard>`.
class InGameCharStat final : public Component {
public:
    /// A null unit hides the card.
    void Init(Heron* unit, InGameCharStatOpenType openType);
    void ShowGetExp(int gain);
    void ShowLevelUp();

    Heron* m_pMasterHeron = nullptr;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void ShowHitPoints();
    void CountExpUp();
    void ShowLevel(int level);
    void disapear();

    /// Kept, because the unit goes back to its pool while a result may still be on show.
    HeroPtr m_Hero;
    InGameCharStatOpenType m_OpenType = InGameCharStatOpenType::Stage;
    double m_DisplayExp = 0;
    int m_DisplayLevel = 0;
    float m_ExpUpdateDelayTime = 1;
    float p_lifetime = 0;

    Label* m_LevelLabel = nullptr;
    Gauge* m_ExpBar = nullptr;
    // A layout may lack these.
    Gauge* m_HpBar = nullptr;
    Node* m_DieRoot = nullptr;
    Node* m_LevelUpPanel = nullptr;
    Label* m_AtkLabel = nullptr;
    Label* m_HPLabel = nullptr;
    Label* m_GetExpValueLabel = nullptr;
    Label* m_AttackDamageLabel = nullptr;
    Label* m_EnchantOptionLabel = nullptr;
};

}  // namespace crownlane
