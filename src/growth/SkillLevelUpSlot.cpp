/*
 * Prices one fixed step of skill levels for a hero and writes the step and its price on the
 * button.
 */
#include "growth/SkillLevelUpSlot.h"

#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "growth/HeroSheet.h"
#include "tables/CharInvenData.h"
#include "tables/data/InnRules.h"

namespace crownlane {

void SkillLevelUpSlot::SetData(const CharInvenData& hero) {
    // The limit itself is out of reach: if it were 100, a step of 5 would be open at level 94
    // (target 99) but closed at 95 (target 100).
    const int target = std::min(hero.m_SkillLevel, kSkillLevelLimit) + m_LevelUpBtnType;
    m_LevelUpEnable = target < kSkillLevelLimit;
    m_LevelUpValue = m_LevelUpEnable ? m_LevelUpBtnType : 0;
    m_LevelUpPrice = m_LevelUpEnable ? Main::m_GameTableManager->Get_SLU_NeedPrice(hero.m_SkillLevel, target) : 0;

    const NamedWidgets widgets(GetNode());
    widgets.SetText("Step", Format("+{0} {1}", m_LevelUpBtnType, FormatText(Text::SkillLevelStep)));
    widgets.SetText("Price", m_LevelUpEnable ? Format("{0:N0}", m_LevelUpPrice) : "-");
}

}  // namespace crownlane
