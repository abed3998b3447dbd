/*
 * Fills a hero's widgets from the hero's record and the growth tables. `Show` goes through the
 * card, the model, the stats, the experience and the options in turn; stats, experience and grade
 * can also be refreshed alone. Writes go through the named setters, which look a widget up at the
 * time of the call and pass over a missing one. A root must be set before any of this is called.
 */
#include "growth/HeroSheet.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/rules/CharStateValue.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

// The bonus appears when the two values differ: 120 over a base of 100 gives 120 followed by
// (+20), while 100 over 100 gives a plain 100.
std::string StatLine(double current, double base) {
    return Format(current == base ? "{0:N0}" : "{0:N0} [22ff22][sub](+{1:N0})[-]", current, current - base);
}

}  // namespace

void NamedWidgets::SetText(std::string_view name, std::string_view text) const {
    if (auto* label = Get<Label>(name)) label->SetText(text);
}

void NamedWidgets::SetSprite(std::string_view name, std::string_view sprite) const {
    if (auto* widget = Get<Sprite>(name)) widget->SetSprite(sprite);
}

void NamedWidgets::SetGauge(std::string_view name, double value) const {
    if (auto* gauge = Get<Gauge>(name)) gauge->SetValue(value);
}

void NamedWidgets::SetActive(std::string_view name, bool active) const {
    if (Node* node = m_Root->Find(name)) node->SetActive(active);
}

void HeroSheet::Show(const CharInvenData& hero) const {
    m_Card.Show(hero);
    if (auto* figure = Get<Figure>("Model")) {
        figure->Load(hero.pCHT->m_ModelName);
        // The weapon is set on the figure's node, so the model is loaded first.
        Main::m_CharacterManager->SetWeaponImg(figure->GetNode(), hero);
    }
    ShowStats(hero);
    ShowExp(hero.m_CurExp, hero.m_CurGrade);
    ShowOptions(hero);
}

void HeroSheet::ShowStats(const CharInvenData& hero) const {
    CharStateValue stats;
    stats.SetDefaultState(hero, true, 0, false);
    // Both attack values pass through `ToInt` before they are compared, so a difference lost there
    // shows no bonus.
    SetText("Attack", StatLine(ToInt(stats.m_CurNormalAttackStr), ToInt(stats.m_DefaultNormalAttackStr)));
    SetText("HP", StatLine(stats.m_CurHP, stats.m_DefaultHP));
    SetText("Critical", StatLine(stats.m_CurCriticalPercent, stats.m_DefaultCriticalPercent));
    SetText("Multiple", Format("x {0:F2}", stats.m_CurSkillAttackMultiple));
}

void HeroSheet::ShowExp(int exp, int grade) const {
    const CharacterManager& roster = *Main::m_CharacterManager;
    // The cap depends on the grade as well as the experience. At the cap the gauge is simply full,
    // and the roster is not asked for a share of the level.
    const bool isCapped = IsAtLevelCap(*Main::m_GameTableManager, grade, exp);
    SetText("Exp",
            isCapped ? "MAX" : Format("{0}/{1}", roster.GetCurLevelExpValue(exp), roster.GetCurLevelMaxExpValue(exp)));
    SetGauge("ExpGauge", isCapped ? 1 : roster.GetExpGauge(exp));
}

void HeroSheet::ShowGrade(int grade) const {
    // Grade 3 picks box_3grade and ui_star03: the star's number is padded to two digits, the box's
    // is not.
    SetSprite("GradeBG", Format("box_{0}grade", grade));
    SetSprite("StarSprite", Format("ui_star{0:00}", grade));
}

void HeroSheet::ClearModel() const {
    if (auto* figure = Get<Figure>("Model")) figure->Clear();
}

void HeroSheet::ShowOptions(const CharInvenData& hero) const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const bool hasOptions = hero.m_BuffIndex != CharInvenData::kNoOptions;
    std::string text;
    if (hasOptions) text = Format("{0:N0}%", OptionPercent(tables, hero.m_BuffIndex, hero.m_BuffValue));
    for (int slot = 0; slot < CharInvenData::kOptionCount; ++slot) {
        // A slot whose index has no row in the table adds no line. The others bring their own line
        // break, because the percentage comes first.
        const BuffTable* option = tables.m_BUF.At(hero.m_BuffIndex[slot]);
        if (option) text += '\n' + Format(option->m_MiniShow, hero.m_BuffValue[slot]);
    }
    SetText("Options", text);
    SetActive("NoOptions", !hasOptions);
}

}  // namespace crownlane
