#pragma once

#include <optional>
#include <string_view>
#include <vector>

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

    /// Where its bar covers the world, at the plate's own place; nothing while the bar is hidden.
    std::optional<Rect> BarBox() const;
    /// Its own place across, over the unit's figure.
    void SetHomeX(float x);
    /// Moves the plate that far, in world units, from its own place: aside, and up.
    void SetOffset(Vec2 offset);
    Vec2 Offset() const;

private:
    void Awake() override;
    Routine disapear();
    /// World units for each unit of the plate's own height.
    float UnitScale() const;

    Node* m_HPBarRoot = nullptr;
    Gauge* m_HPBar = nullptr;
    Label* m_CurHPLabel = nullptr;
    Label* m_SkillTextLabel = nullptr;
    Label* m_LeftLifeLabel = nullptr;
    /// Above the unit's origin.
    float m_Height = 0;
    float m_HomeX = 0;
    /// In the plate's own units.
    Vec2 m_Offset{0};
};

/// Moves apart the bars of units that stand together, so that none covers another: each rises clear of those below it.
/// `inRows` is for a lane crowded with several groups, where the bars of a row of units first take turns on two
/// heights and step apart along the row as little as they must.
void SpreadPlates(const std::vector<Heron*>& units, bool inRows);

}  // namespace crownlane
