#include "battle/unit/HeronPlate.h"

#include <algorithm>
#include <utility>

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
/// Between two bars, one lifted over the other.
constexpr float kBarGap = 2;
/// Bars are spread before the units move in a frame, so those nearly touching count as touching.
constexpr float kStepMargin = 24;

Rect Raised(const Rect& box, float lift) { return {box.m_Min + Vec2(0, lift), box.m_Max + Vec2(0, lift)}; }

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 margin{kStepMargin, 0};
    return !Rect{a.m_Min - margin, a.m_Max + margin}.Intersection(b).IsEmpty();
}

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
    SetLift(0);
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

std::optional<Rect> HeronPlate::BarBox() const {
    if (!m_HPBarRoot->IsShown()) return std::nullopt;
    std::optional<Rect> box;
    for (const auto& part : m_HPBarRoot->Children()) {
        const Widget* widget = Widget::Of(*part);
        if (!widget || !part->IsShown()) continue;
        const Rect covered = part->WorldTransform().Apply(widget->Bounds());
        box = box ? box->Union(covered) : covered;
    }
    if (!box) return std::nullopt;
    return Raised(*box, -m_Lift * UnitScale());
}

void HeronPlate::SetLift(float lift) {
    const float scale = UnitScale();
    m_Lift = scale > 0 ? lift / scale : lift;
    GetNode().SetY(m_Height + m_Lift);
}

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
    HideSkillText();
    banner.SetScale({1, 0});
    banner.SetOpacity(1);
    banner.SetActive(true);
    Tween::ScaleTo(banner, {1, 1}, {.m_Time = 0.1f, .m_Ease = Ease::InQuart});
    Start(kFadeRoutine, disapear());
}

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

void SpreadPlates(const std::vector<Heron*>& units) {
    std::vector<std::pair<HeronPlate*, Rect>> bars;
    for (Heron* unit : units) {
        // One still walking into view is not seen, and must not push those that are.
        if (!unit->GetNode().IsShown() || unit->GetNode().Opacity() <= 0) continue;
        HeronPlate& plate = unit->Plate();
        if (const std::optional<Rect> box = plate.BarBox()) bars.emplace_back(&plate, *box);
    }
    // The lowest bar keeps its place, and each one higher up rises clear of those placed before it.
    std::ranges::sort(bars, {}, [](const auto& bar) { return std::pair(bar.second.m_Min.y, bar.second.m_Min.x); });
    for (auto placing = bars.begin(); placing != bars.end(); ++placing) {
        float lift = 0;
        for (auto placed = bars.begin(); placed != placing;) {
            if (!Overlap(Raised(placing->second, lift), placed->second)) {
                ++placed;
                continue;
            }
            lift = placed->second.m_Max.y - placing->second.m_Min.y + kBarGap;
            placed = bars.begin();
        }
        placing->second = Raised(placing->second, lift);
        placing->first->SetLift(lift);
    }
}

}  // namespace crownlane
