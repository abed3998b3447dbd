#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Gauge;
class Heron;
class Label;
struct CharStateValue;

/// What floats above a unit: its level, element and hit points, the name of its skill, and a summon's time.
class HeronPlate : public Component {
public:
    /// Sets it up for the unit's present hero.
    void Show(const Heron& unit);
    void ShowHP(const CharStateValue& stats);
    void HideBar() const;
    void ShowLifeLeft(float seconds) const;
    /// Pops the text up for a moment.
    void ShowSkillText(std::string_view text, Color top, Color bottom);
    void HideSkillText();

private:
    void Awake() override;
    Routine disapear();

    Node* m_HPBarRoot = nullptr;
    Gauge* m_HPBar = nullptr;
    Label* m_CurHPLabel = nullptr;
    Label* m_SkillTextLabel = nullptr;
    Label* m_LeftLifeLabel = nullptr;
};

}  // namespace crownlane
