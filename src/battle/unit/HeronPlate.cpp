/*
 * Fills and places the plate over a unit: its bar, its life countdown and a skill banner that pops
 * up and fades. Awake finds the parts by name and the other methods write through those pointers,
 * so it has to run first. The plate stands at its home place plus an offset, which callers give in
 * world units and the plate keeps in its own. Spreading the bars reads BarBox and answers through
 * SetOffset.
 */
#include "battle/unit/HeronPlate.h"

#include "base/Format.h"
#include "battle/unit/Heron.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "frame/CommonFuctions.h"

namespace crownlane {
namespace {

constexpr float kAboveHead = 50;
constexpr Color kAllyBar{146, 225, 80};
constexpr Color kEnemyBar{255, 215, 14};
constexpr const char* kFadeRoutine = "disapear";

}  // namespace

void HeronPlate::Awake() {
    m_HPBarRoot = GetNode().Find("Bar");
    m_HPBar = GetNode().Find("HP")->Get<Gauge>();
    m_CurHPLabel = GetNode().Find("HPText")->Get<Label>();
    m_SkillTextLabel = GetNode().Find("Skill")->Get<Label>();
    m_LeftLifeLabel = GetNode().Find("Life")->Get<Label>();
}

void HeronPlate::Show(const Heron& unit) {
    const int level = unit.m_CharStateValue.m_SettingCharLevel;
    m_Height = static_cast<float>(unit.Kind().m_HPBarHeight) + kAboveHead;
    // This also puts the new height to use, as SetOffset writes the whole position, so m_Height
    // must be set before it.
    SetOffset({0, 0});
    m_HPBarRoot->SetActive(!unit.IsCompanion() && !unit.isDie());
    m_HPBar->SetBarColor(unit.m_isAlly ? kAllyBar : kEnemyBar);
    m_LeftLifeLabel->SetActive(unit.IsSummon());
    m_HPBarRoot->Find("Element")->Get<Sprite>()->SetSprite(Format("ui_attribute_{0}", unit.Kind().m_Elements + 1));

    Label& levelLabel = *m_HPBarRoot->Find("Level")->Get<Label>();
    levelLabel.SetText(Format("{0}", level));
    levelLabel.SetColor(unit.m_isAlly ? kWhite : CommonFuctions::GetLevelDiffEnemyLevelColor(level));
    ShowHP(unit.m_CharStateValue);
}

void HeronPlate::ShowHP(const CharStateValue& stats) {
    m_HPBar->SetValue(stats.HPFraction());
    m_CurHPLabel->SetText(Format("{0:N0}", stats.m_CurHP));
}

// Joins the boxes of the shown parts, then takes the present offset off again. Otherwise a bar
// lifted by 30 would be measured 30 too high at the next spreading, and its lift would feed on
// itself.
std::optional<Rect> HeronPlate::BarBox() const {
    if (!m_HPBarRoot->IsShown()) return std::nullopt;
    // Labels take their size from their texts only when laid out, and drawing does that after the bars are spread.
    Widget::Of(*m_HPBarRoot)->LayOut();
    std::optional<Rect> box;
    for (const auto& part : m_HPBarRoot->Children()) {
        const Widget* widget = Widget::Of(*part);
        if (!widget || !part->IsShown()) continue;
        const Rect covered = part->WorldTransform().Apply(widget->Bounds());
        box = box ? box->Union(covered) : covered;
    }
    if (!box) return std::nullopt;
    return Rect{box->m_Min - Offset(), box->m_Max - Offset()};
}

void HeronPlate::SetHomeX(float x) {
    m_HomeX = x;
    GetNode().SetX(m_HomeX + m_Offset.x);
}

void HeronPlate::SetOffset(Vec2 offset) {
    const float scale = UnitScale();
    // At a scale of 0.5, 10 world units are kept as 20. A scale of zero or less is never divided
    // by.
    m_Offset = scale > 0 ? offset / scale : offset;
    GetNode().SetPosition({m_HomeX + m_Offset.x, m_Height + m_Offset.y});
}

Vec2 HeronPlate::Offset() const { return m_Offset * UnitScale(); }

float HeronPlate::UnitScale() const {
    const Node* unit = GetNode().Parent();
    return unit ? unit->WorldTransform().m_Y.y : 1;
}

void HeronPlate::HideBar() const { m_HPBarRoot->SetActive(false); }

void HeronPlate::ShowLifeLeft(float seconds) const { m_LeftLifeLabel->SetText(Format("{0:N0}s", seconds)); }

void HeronPlate::ShowSkillText(std::string_view text, Color top, Color bottom) {
    TextBlock look = m_SkillTextLabel->Look();
    look.m_GradientEnd = bottom;
    m_SkillTextLabel->SetLook(look);
    m_SkillTextLabel->SetColor(top);
    m_SkillTextLabel->SetText(text);

    Node& banner = m_SkillTextLabel->GetNode();
    // Ends the routine and tweens of an earlier text, which would otherwise fade and hide the new
    // one too soon.
    HideSkillText();
    banner.SetScale({1, 0});
    // A finished fade has left the opacity at 0.
    banner.SetOpacity(1);
    banner.SetActive(true);
    Tween::ScaleTo(banner, {1, 1}, {.m_Time = 0.1f, .m_Ease = Ease::InQuart});
    Start(kFadeRoutine, disapear());
}

// Counted from ShowSkillText, the banner is open at 0.1 s, starts to fade at 0.5 s and is gone at
// about 0.75 s.
Routine HeronPlate::disapear() {
    constexpr float kFadeSeconds = 0.25f;
    co_await Seconds(0.5f);
    Tween::FadeTo(m_SkillTextLabel->GetNode(), 0, {.m_Time = kFadeSeconds, .m_Ease = Ease::InSine});
    co_await Seconds(kFadeSeconds);
    HideSkillText();
}

void HeronPlate::HideSkillText() {
    if (!m_SkillTextLabel->GetNode().IsActive()) return;
    Stop(kFadeRoutine);
    Tween::StopAll(m_SkillTextLabel->GetNode());
    m_SkillTextLabel->SetActive(false);
}

}  // namespace crownlane
