/*
 * Shows the result of a hit or heal as a number that rises above its target and fades. Awake must
 * have found the label and the image before initialize sets them up; Update then counts the life
 * down and calls Disable at its end.
 */
#include "battle/unit/DamageNum.h"

#include "base/Format.h"
#include "battle/unit/Heron.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"

namespace crownlane {
namespace {

constexpr float kLifeSeconds = 1;
constexpr float kFadeSeconds = 0.2f;
constexpr float kRise = 250;
constexpr float kSideStep = 25;
constexpr float kBigScale = 1.5f;
constexpr Color kInk = Color::Rgb(0x2b1d2e);

Color ColorOf(bool onAlly, bool isHeal, bool isCritical, bool isGuarded) {
    if (isHeal) return onAlly ? Color{0, 255, 100} : Color{0, 255, 255};
    if (onAlly) return isGuarded ? Color{129, 228, 255} : Color{255, 0, 0};
    return isCritical ? Color{255, 255, 0} : kWhite;
}

}  // namespace

void DamageNum::Awake() {
    m_DamageLabel = GetNode().Find("Amount")->Get<Label>();
    m_CriticalImage = GetNode().Find("Critical");
}

void DamageNum::initialize(const AttackData& attack, double amount, Heron& target) {
    // An attack from the target's own side is a heal; a zero from the other side is shown as a
    // guard.
    const bool isHeal = attack.m_MasterHeron->m_isAlly == target.m_isAlly;
    const bool isGuarded = !isHeal && amount == 0;
    m_DamageLabel->SetText(!isGuarded ? Format("{0:N0}", amount) : target.m_isAlly ? "GUARD" : "Guard");
    m_DamageLabel->SetColor(ColorOf(target.m_isAlly, isHeal, attack.m_isCritical, isGuarded));
    // Pure red is lost in a dark outline.
    TextBlock look = m_DamageLabel->Look();
    look.m_OutlineColor = target.m_isAlly && !isHeal && !isGuarded ? kWhite : kInk;
    m_DamageLabel->SetLook(look);
    m_CriticalImage->SetActive(attack.m_isCritical && !isHeal);

    // Spreads numbers over separate heights: space index 2 adds 2 * 45 = 90 for a critical hit and
    // 2 * 25 = 50 otherwise.
    const int stacked =
        attack.m_isCritical ? 45 * target.GetEmptyCriDamageSpaceIndex() : 25 * target.GetEmptyDamageSpaceIndex();
    Node& node = GetNode();
    node.SetScale(attack.m_isCritical || (isGuarded && target.m_isAlly) ? kBigScale : 1);
    node.SetPosition({target.X() - target.Forward() * kSideStep, 0});
    node.SetDepth(attack.m_isCritical ? 1 : 0);
    node.SetOpacity(1);
    node.SetActive(true);
    Tween::MoveY(node, target.Position().y + static_cast<float>(stacked) + kRise,
                 {.m_Time = 0.25f, .m_Ease = Ease::OutQuart});
    m_fLifeTime = kLifeSeconds;
}

void DamageNum::Disable() {
    m_Enable = false;
    // A rise still running could go on moving the node after initialize has placed it for another
    // hit.
    Tween::StopAll(GetNode());
    SetActive(false);
}

void DamageNum::Update() {
    m_fLifeTime -= DeltaTime();
    // With 0.1 left the opacity is 0.5; above 0.2 the clamp holds it at 1.
    GetNode().SetOpacity(std::clamp(m_fLifeTime / kFadeSeconds, 0.0f, 1.0f));
    if (m_fLifeTime < 0) Disable();
}

}  // namespace crownlane
