/*
 * Drives one hero's card in two ways, chosen by the type given to Init: during a stage it follows
 * the unit's hit points and damage, otherwise it counts the experience up. Init links the unit and
 * remembers the experience of that moment, and Update does nothing while no unit is linked. The
 * count runs from the remembered value to the hero's current one, so a gain has to be credited
 * after Init to be seen rising.
 */
#include "battle/hud/InGameCharStat.h"

#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/hud/Unfold.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "lobby/heroes/OptionalPart.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {
namespace {

constexpr float kExpCountSeconds = 3;

void Write(Label* label, std::string_view text) {
    // Parts found through OptionalPart may be null, as a layout can do without them.
    if (label) label->SetText(text);
}

std::string OptionQuality(const CharInvenData& hero) {
    if (hero.m_BuffIndex == CharInvenData::kNoOptions) return "";
    return Format("[22ff22]{0:N0}%[-]", OptionPercent(*Main::m_GameTableManager, hero.m_BuffIndex, hero.m_BuffValue));
}

}  // namespace

void InGameCharStat::Awake() {
    Node& card = GetNode();
    m_LevelLabel = &FindPart<Label>(card, "Level");
    m_ExpBar = &FindPart<Gauge>(card, "Exp");
    m_HpBar = OptionalPart<Gauge>(card, "Health");
    m_DieRoot = card.Find("Dead");
    m_LevelUpPanel = card.Find("LevelUp");
    m_AtkLabel = OptionalPart<Label>(card, "Attack");
    m_HPLabel = OptionalPart<Label>(card, "HitPoints");
    m_GetExpValueLabel = OptionalPart<Label>(card, "Gain");
    m_AttackDamageLabel = OptionalPart<Label>(card, "Damage");
    m_EnchantOptionLabel = OptionalPart<Label>(card, "Option");
}

void InGameCharStat::Init(Heron* unit, InGameCharStatOpenType openType) {
    m_OpenType = openType;
    m_pMasterHeron = unit;
    // Remembered apart from the unit, so that ShowHitPoints can tell when the unit has passed to
    // another hero.
    m_Hero = unit ? unit->m_pCharInvenData : nullptr;
    SetActive(unit != nullptr);
    // An empty card stops here; the null m_pMasterHeron also turns Update and ShowGetExp away.
    if (!unit) return;

    CharacterManager& roster = *Main::m_CharacterManager;
    FindPart<Sprite>(GetNode(), "Grade").SetSprite(Format("box_{0}grade", m_Hero->m_CurGrade));
    FindPart<Sprite>(GetNode(), "Face").SetSprite(unit->Kind().m_FaceSpriteName);
    if (m_AtkLabel) m_AtkLabel->SetText(Format("{0:N0}", roster.GetAttackPoint(*m_Hero, false)));
    Write(m_HPLabel, Format("{0:N0}", unit->m_CharStateValue.m_CurHP));
    Write(m_EnchantOptionLabel, OptionQuality(*m_Hero));
    Write(m_GetExpValueLabel, "");
    m_DisplayExp = m_Hero->m_CurExp;
    ShowLevel(roster.GetLevel(m_Hero->m_CurExp));
    m_ExpBar->SetValue(roster.GetExpGauge(m_Hero->m_CurExp));
    m_ExpBar->SetActive(Main::m_Stage->m_StageType == StageType::Normal);
    if (m_DieRoot) m_DieRoot->SetActive(false);
    if (m_LevelUpPanel) m_LevelUpPanel->SetActive(false);
    p_lifetime = 0;
}

// Holds the count back for a second each time the card is enabled.
void InGameCharStat::OnEnable() { m_ExpUpdateDelayTime = 1; }

void InGameCharStat::Update() {
    if (!m_pMasterHeron) return;
    if (m_OpenType == InGameCharStatOpenType::Stage) return ShowHitPoints();
    m_ExpUpdateDelayTime -= DeltaTime();
    if (m_ExpUpdateDelayTime <= 0) CountExpUp();
}

void InGameCharStat::ShowHitPoints() {
    // A dead enemy's unit is handed out again.
    const bool isDead = m_pMasterHeron->isDie() || m_pMasterHeron->m_pCharInvenData != m_Hero;
    const CharStateValue& state = m_pMasterHeron->m_CharStateValue;
    if (m_DieRoot) m_DieRoot->SetActive(isDead);
    if (m_HpBar) m_HpBar->SetValue(isDead ? 0 : state.HPFraction());
    // A dead hero's last damage stays on the card, as the unit's numbers may already be someone
    // else's.
    if (m_AttackDamageLabel && !isDead) m_AttackDamageLabel->SetText(Format("{0:N0}", state.m_OneStageAttackDamage));
}

void InGameCharStat::CountExpUp() {
    CharacterManager& roster = *Main::m_CharacterManager;
    if (m_DisplayExp != m_Hero->m_CurExp) {
        // Each step covers a share of what is still missing, and the share grows with time. At 1.5
        // seconds it is 0.5, so 100 missing points shrink to 50 in one frame. At 3 seconds it is
        // 1, which lands exactly on the target and ends the count.
        m_DisplayExp = std::lerp(m_DisplayExp, m_Hero->m_CurExp, std::min(p_lifetime / kExpCountSeconds, 1.0f));
        p_lifetime += DeltaTime();
        // Several levels passed in one step show a single level-up, with the last of them.
        if (const int level = roster.GetLevel(ToInt(m_DisplayExp)); level != m_DisplayLevel) {
            ShowLevel(level);
            ShowLevelUp();
        }
    }
    m_ExpBar->SetValue(roster.GetExpGauge(ToInt(m_DisplayExp)));
}

void InGameCharStat::ShowLevel(int level) {
    m_DisplayLevel = level;
    m_LevelLabel->SetText(Format("Lv.{0}", level));
}

void InGameCharStat::ShowLevelUp() {
    if (!m_LevelUpPanel) return;
    // An earlier disapear may have faded the panel out.
    m_LevelUpPanel->SetOpacity(1);
    Unfold(*m_LevelUpPanel);
    // A call left from the previous level would hide this one too early.
    CancelCall("disapear");
    CallLater("disapear", 1, [this] { disapear(); });
}

void InGameCharStat::disapear() { FadeAway(*m_LevelUpPanel, kFoldSeconds); }

void InGameCharStat::ShowGetExp(int gain) {
    if (!m_pMasterHeron || !m_GetExpValueLabel) return;
    CharacterManager& roster = *Main::m_CharacterManager;
    // Judged on the experience already credited, so a hero that reaches the cap with this very
    // gain shows Max too.
    const bool isCapped = roster.GetLevel(m_Hero->m_CurExp) >= roster.GetMaxLevel(m_Hero->m_CurGrade);
    m_GetExpValueLabel->SetText(isCapped ? "Max" : Format("+{0:N0}", gain));
    Unfold(m_GetExpValueLabel->GetNode());
}

}  // namespace crownlane
