#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "lobby/heroes/InnCharListSlotOpenType.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class RecyclingList;

/// Shows heroes in a `<list>` of hero cells, such as the piece `<heroList>`. Only the cells in view exist, and they are
/// drawn by the end of the frame, so focus and masks belong to heroes and not to cells.
class HeroList : public Component {
public:
    using OnPress = std::function<void(const HeroPtr& hero)>;

    HeroList(InnCharListSlotOpenType openType, OnPress onPress) : m_OpenType(openType), m_OnPress(std::move(onPress)) {}

    const std::vector<HeroPtr>& Heroes() const { return m_Heroes; }
    /// Keeps the place that the list is scrolled to.
    void SetHeroes(std::vector<HeroPtr> heroes);
    /// Draws the same heroes again.
    void Refresh();
    void ScrollToStart();
    /// Null takes the focus mark away.
    void SetFocus(HeroPtr hero);
    /// Does what a press on the first hero does. False for an empty list.
    bool PressFirst();

    /// Asked whenever a hero is drawn.
    std::function<bool(const CharInvenData& hero)> m_IsMasked;

private:
    void Awake() override;
    void FillCell(Node& node, int index) const;

    InnCharListSlotOpenType m_OpenType;
    OnPress m_OnPress;
    RecyclingList* m_List = nullptr;
    std::vector<HeroPtr> m_Heroes;
    HeroPtr m_Focus;
};

}  // namespace crownlane
