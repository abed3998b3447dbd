/*
 * Animates a stat card on a copy of a hero: UpdateExp sets a goal, and Update moves the copy's
 * experience towards it and redraws stats and level from the copy.
 */
#include "growth/BeforeChar.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "frame/Main.h"
#include "tables/CharacterManager.h"
#include "tables/data/LevelRules.h"

namespace crownlane {

void BeforeChar::Awake() { m_Sheet = HeroSheet(GetNode()); }

void BeforeChar::SetData(const CharInvenData& hero) {
    m_CharInvenData = hero;
    m_DisplayExp = m_iDefaultExp = hero.m_CurExp;
    m_Sheet.Show(m_CharInvenData);
    ShowLevel(hero.m_CurGrade);
    // Makes the target equal to the displayed total, so Update stays idle and the added amount is
    // blank.
    UpdateExp(hero.m_CurExp);
}

void BeforeChar::UpdateExp(int exp) {
    m_TargetExp = exp;
    p_lifetime = 0;
    m_Sheet.SetText("AddedExp", exp == m_iDefaultExp ? "" : Format("+{0:N0}", exp - m_iDefaultExp));
}

// Leaves the copy's own grade alone, so repeated previews do not add up.
void BeforeChar::UpdateGrade(int addGrade) const {
    m_Sheet.ShowGrade(m_CharInvenData.m_CurGrade + addGrade);
    ShowLevel(m_CharInvenData.m_CurGrade + addGrade);
}

void BeforeChar::Update() {
    if (m_DisplayExp == m_TargetExp) return;
    // Half a second in, a frame covers half of what remains, such as 100 to 150 for a target of
    // 200. From one second on the share is 1 and std::lerp returns the target exactly, which lets
    // the equality test above end the count.
    m_DisplayExp = std::lerp(m_DisplayExp, m_TargetExp, std::min(p_lifetime, 1.f));
    p_lifetime += DeltaTime();
    m_CharInvenData.m_CurExp = ToInt(m_DisplayExp);
    m_Sheet.ShowStats(m_CharInvenData);
    ShowLevel(m_CharInvenData.m_CurGrade);
}

void BeforeChar::ShowLevel(int grade) const {
    const int level = Main::m_CharacterManager->GetLevel(m_CharInvenData.m_CurExp);
    m_Sheet.SetText("Level", Format("Lv. {0} [00FFFF]/ {1}[-]", level, MaxLevelOfGrade(grade)));
    m_Sheet.ShowExp(m_CharInvenData.m_CurExp, grade);
}

}  // namespace crownlane
