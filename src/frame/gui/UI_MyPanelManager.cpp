/*
 * Drives a panel through its life: BringIn puts it at its starting pose, a routine waits out the
 * delay, StartEntry runs the tweens, and BringEnd either dismisses it or starts the lasting
 * effects. The tweens belong to the panel's own node, even where they move the "Frame" child, so
 * one StopAll on that node ends them together. Poses are computed from the rest position and scale
 * that init saves, which is why init has to run before any of them is applied.
 */
#include "frame/gui/UI_MyPanelManager.h"

#include "engine/layout/LayoutElement.h"
#include "frame/Main.h"
#include "frame/gui/BlurPanelManager.h"

namespace crownlane {
namespace {

using enum enum_Actions;
using Self = UI_MyPanelManager;

constexpr float kEntryTime = 0.25f;
/// How many screens away a slide and a fly-through start.
constexpr float kSlideScreens = 1.55f;
constexpr float kFlyScreens = 2.4f;

/// The pause before a beat: one after each `count` of them.
float PauseBefore(int& beats, int count, float pause) {
    // With a count of 2, the first two beats start at once; the third finds 2 here, sets the
    // counter back to 0 and waits.
    if (beats < count) return 0;
    beats = 0;
    return pause;
}

}  // namespace

void UI_MyPanelManager::Read(Node& node, const LayoutElement& element) {
    // A manager that is already there keeps its settings, and the element is ignored.
    if (node.Get<Self>()) return;
    Self& panel = node.Add<Self>();
    panel.m_CurAction =
        element
            .Choice<enum_Actions>("entry", {"DisableAlpha", "Alpha", "Left", "Right", "Top", "Bottom", "X", "Y", "XY",
                                            "XYInverse", "XYExplo", "LeftToRightCenterSlow", "RightToLeftCenterSlow"})
            .value_or(DisableAlpha);
    panel.m_NoAddBlur = !element.Bool("blur").value_or(true);
    panel.m_StartDelay = element.Float("entryDelay").value_or(0);
    panel.m_PlayOnStart = element.Bool("playOnStart").value_or(false);
    panel.m_AutoDismiss = element.Bool("autoDismiss").value_or(false);
    panel.m_HeartBeat = element.Bool("heartbeat").value_or(false);
    panel.m_Dalang = element.Bool("wobble").value_or(false);
    panel.m_Blink = element.Bool("blink").value_or(false);
    panel.m_RotationSpeed = element.Float("spin").value_or(0);
    // The value is the seconds that one turn takes, so a larger one spins slower, and zero or less
    // means no spin.
    panel.m_Rotation = panel.m_RotationSpeed > 0;
    panel.m_PingPongMoveRange = element.Float("float").value_or(0);
    panel.m_PingPong = panel.m_PingPongMoveRange != 0;
}

// Copies only the settings. The copy starts with m_init unset, so it saves its own rest pose on
// its first entry, and m_TransformRoot is not carried over.
std::unique_ptr<Component> UI_MyPanelManager::Copy() const {
    auto copy = std::make_unique<Self>();
    static_cast<PanelAnimation&>(*copy) = *this;
    return copy;
}

Node& UI_MyPanelManager::Moving() const {
    for (const auto& child : GetNode().Children()) {
        if (child->Name() == "Frame") return *child;
    }
    return GetNode();
}

void UI_MyPanelManager::OnStart() {
    // If BringIn was called before the start, m_init is set and the entry is not begun a second
    // time.
    if (m_PlayOnStart && !m_init) BringIn();
}

void UI_MyPanelManager::init() {
    // Runs once per panel. Saving again on a later entry could take a pose from the middle of an
    // animation as the resting one.
    if (std::exchange(m_init, true)) return;
    m_SaveLocalPos = Moving().Position();
    m_StartLocalScale = Moving().Scale();
    changeAlpha(0);
}

void UI_MyPanelManager::BringIn() {
    // Has to come before SetActive(true): an inactive node is how a real opening is told from a
    // replay, which must not register again.
    if (!m_NoAddBlur && !GetNode().IsActive()) Main::m_BlurPanelManager->AddBlurPanel(GetNode());
    Disable();
    // A replay during the start delay would otherwise leave the earlier routine waiting, and the
    // entry would start twice.
    Stop("Enter");
    SetActive(true);
    init();
    // At once, or the panel would show at rest for a frame before it enters.
    ResetPos();
    Start("Enter", Enter());
}

void UI_MyPanelManager::Dismiss() {
    // Tested before the node is switched off, so only an open panel is taken out of the blur
    // stack.
    if (!m_NoAddBlur && GetNode().IsActive()) Main::m_BlurPanelManager->RemoveBlurPanel(GetNode());
    SetActive(false);
}

Routine UI_MyPanelManager::Enter() {
    co_await RealSeconds(m_StartDelay);
    StartEntry();
}

void UI_MyPanelManager::ResetPos() {
    // Stores the start as well as moving there, because StartEntry later slides from m_TargetPos.
    // It is an x or a y depending on the action, as MoveAction decides. With a rest x of 100, Left
    // starts 1.55 design widths to the left of 100.
    const auto startAt = [this](float place) { MoveAction(m_TargetPos = place); };
    switch (m_CurAction) {
        case DisableAlpha:
        case Alpha: return;
        case Left: return startAt(m_SaveLocalPos.x - kSlideScreens * kDesignWidth);
        case Right: return startAt(m_SaveLocalPos.x + kSlideScreens * kDesignWidth);
        case Top: return startAt(m_SaveLocalPos.y + kSlideScreens * kDesignHeight);
        case Bottom: return startAt(m_SaveLocalPos.y - kSlideScreens * kDesignHeight);
        case X:
        case Y:
        case XY: return ScaleAction(0.001f);
        case XYInverse: return ScaleAction(1.5f);
        case XYExplo: return ScaleAction(1);
        case LeftToRightCenterSlow: return startAt(m_SaveLocalPos.x - kFlyScreens * kDesignWidth);
        case RightToLeftCenterSlow: return startAt(m_SaveLocalPos.x + kFlyScreens * kDesignWidth);
    }
}

void UI_MyPanelManager::Animate(Step step, float from, float to, TweenOptions options, bool ends) {
    options.m_RealTime = true;
    // Replaces any completion callback in the options. Each entry marks exactly one of its tweens,
    // the one that decides when BringEnd runs; marking two would start the lasting effects twice,
    // and marking none would leave out both them and the dismissal.
    if (ends) options.m_OnComplete = [this] { BringEnd(); };
    Tween::Value(GetNode(), from, to, std::bind_front(step, this), std::move(options));
}

void UI_MyPanelManager::StartEntry() {
    const auto fadeIn = [this](float time, Ease ease) {
        // Starts from the present opacity, so a replay in the middle of a fade goes on without a
        // jump.
        Animate(&Self::changeAlpha, GetNode().Opacity(), 1, {time, ease}, true);
    };
    const auto slideTo = [&](float place, float time) {
        Animate(&Self::MoveAction, m_TargetPos, place, {time, Ease::InOutQuart});
        fadeIn(time, Ease::InOutQuart);
    };
    switch (m_CurAction) {
        case DisableAlpha: return fadeIn(0.1f, Ease::InOutQuart);
        case Alpha: return fadeIn(1.25f, Ease::InOutQuart);
        case Left:
        case Right: return slideTo(m_SaveLocalPos.x, m_LeftRightTopBottomMoveSpeed);
        case Top:
        case Bottom: return slideTo(m_SaveLocalPos.y, kEntryTime);
        case X:
        case Y:
        case XY:
            Animate(&Self::ScaleAction, 0.01f, 1, {kEntryTime, Ease::InOutQuart});
            return fadeIn(kEntryTime, Ease::OutBack);
        case XYInverse:
            Animate(&Self::ScaleAction, 1.5f, 1, {kEntryTime, Ease::InCirc});
            return Animate(&Self::changeAlpha, 0, 1, {kEntryTime}, true);
        case XYExplo:
            changeAlpha(1);
            Animate(&Self::changeAlpha, 1, 0, {m_ExploTime, Ease::OutExpo, 0.1f});
            return Animate(&Self::ScaleAction, 1, m_ExploSize, {m_ExploTime, Ease::InOutQuart}, true);
        case LeftToRightCenterSlow: return FlyThrough(1);
        case RightToLeftCenterSlow: return FlyThrough(-1);
    }
}

void UI_MyPanelManager::FlyThrough(float direction) {
    constexpr float kRush = 0.6f;
    constexpr float kDrift = 2;
    const float slowFrom = m_SaveLocalPos.x - 50 * direction;
    const float slowTo = m_SaveLocalPos.x + 50 * direction;
    const float exit = m_SaveLocalPos.x + kFlyScreens * kDesignWidth * direction;
    changeAlpha(1);
    // The three legs are queued by their delays, and each begins where the one before ends. For
    // direction 1 and a rest x of 0: to -50 by 0.6 s, on to 50 by 2.6 s, and out to 2.4 design
    // widths by 3.2 s. A change to one leg's time must also go into the delays after it.
    Animate(&Self::MoveAction, m_TargetPos, slowFrom, {kRush, Ease::InCirc});
    Animate(&Self::MoveAction, slowFrom, slowTo, {kDrift, Ease::Linear, kRush});
    Animate(&Self::MoveAction, slowTo, exit, {kRush, Ease::OutCirc, kRush + kDrift}, true);
}

void UI_MyPanelManager::BringEnd() {
    // Relies on the enum's order: XYExplo and the two fly-throughs come last and always close the
    // panel. An action added after them would do so too.
    if (m_AutoDismiss || m_CurAction >= XYExplo) return Dismiss();
    if (m_Rotation) {
        Tween::Value(GetNode(), 0, m_RotationDir, std::bind_front(&Node::SetRotation, &Moving()),
                     {.m_Time = m_RotationSpeed, .m_Repeat = Repeat::Loop, .m_RealTime = true});
    }
    if (m_PingPong) {
        Moving().SetPosition(m_SaveLocalPos);
        Animate(&Self::MoveActionInBring, m_SaveLocalPos.y, m_SaveLocalPos.y + m_PingPongMoveRange,
                {.m_Time = m_PingPongMoveTime, .m_Repeat = Repeat::PingPong});
    }
    if (m_HeartBeat) HeartBeat(true);
    if (m_Dalang) Dalang(true);
    if (m_Blink) Blink();
}

void UI_MyPanelManager::Blink() {
    // Both tweens share one cycle, so fade and growth stay in step. The exploding form jumps back
    // to its start after each run, while the plain one fades back the way it came.
    const TweenOptions cycle =
        m_BlickScaleExplo ? TweenOptions{m_BlinkingTime, Ease::InCirc, m_BlinkingDelayTime, Repeat::Loop}
                          : TweenOptions{m_BlinkingTime, Ease::InOutQuart, m_BlinkingDelayTime, Repeat::PingPong};
    Animate(&Self::changeAlpha, 1, m_BlinkingMinAlpha, cycle);
    if (m_BlickScaleExplo) Animate(&Self::ScaleAction, 1, m_ExploSize, cycle);
}

void UI_MyPanelManager::HeartBeat(bool outward) {
    const float pause = outward ? PauseBefore(m_HeartBeatCnt, m_HeartBeatCount, m_HeartBeatDelay) : 0;
    // Counted on the way back, so one beat is a full swell and return. Each leg starts the
    // opposite one when it completes, which goes on until the tweens are stopped.
    m_HeartBeatCnt += !outward;
    Tween::Value(GetNode(), Moving().Scale().x, outward ? m_HeartBeatMaxScale : 1,
                 [this](float scale) { Moving().SetScale(scale); },
                 {m_HeartBeatTime, Ease::Linear, pause, Repeat::Once, true, [this, outward] { HeartBeat(!outward); }});
}

void UI_MyPanelManager::Dalang(bool outward) {
    // Same scheme as HeartBeat, with an angle: by default three swings to -10 and back follow each
    // other, then the fourth waits 1 s.
    const float pause = outward ? PauseBefore(m_DalangCnt, m_DalangCount, m_DalangDelay) : 0;
    m_DalangCnt += !outward;
    Tween::Value(GetNode(), Moving().Rotation(), outward ? m_DalangMaxScale : 0,
                 std::bind_front(&Node::SetRotation, &Moving()),
                 {m_DalangTime, Ease::Linear, pause, Repeat::Once, true, [this, outward] { Dalang(!outward); }});
}

void UI_MyPanelManager::BringInAction() {
    if (m_InBringAction == enum_InBring_Actions::None) return;
    const bool isUp = m_InBringAction == enum_InBring_Actions::Up;
    // Relative to the saved rest position, so the panel must have been brought in once before. At
    // a rest y of 10 and a length of 2, Up ends at 12 and Down at 8.
    const float end = m_SaveLocalPos.y + (isUp ? m_InBring_MoveLength : -m_InBring_MoveLength);
    Animate(&Self::MoveActionInBring, isUp ? -79 : m_SaveLocalPos.y, end,
            {0.5f, Ease::OutElastic, m_BringInActionStartDelay});
    Animate(&Self::ScaleActionInBring, 1, 1.2f, {0.5f, Ease::InOutQuart, m_BringInActionStartDelay});
}

void UI_MyPanelManager::DismissInAction() {
    if (m_InBringAction == enum_InBring_Actions::None) return;
    const float shift = m_InBringAction == enum_InBring_Actions::Up ? m_InBring_MoveLength : -m_InBring_MoveLength;
    Animate(&Self::MoveActionInBring, m_SaveLocalPos.y + shift, m_SaveLocalPos.y, {kEntryTime, Ease::InOutQuart});
    Animate(&Self::ScaleActionInBring, 1.2f, 1, {kEntryTime, Ease::InOutQuart});
}

// The clamp matters for the OutBack fade of X, Y and XY, whose curve passes 1 before it settles.
void UI_MyPanelManager::changeAlpha(float value) { GetNode().SetOpacity(std::clamp(value, 0.0f, 1.0f)); }

void UI_MyPanelManager::MoveAction(float value) {
    if (m_CurAction == Top || m_CurAction == Bottom) return Moving().SetY(value);
    Moving().SetX(value);
}

void UI_MyPanelManager::ScaleAction(float value) {
    Node& moving = Moving();
    const bool scalesX = m_BlickScaleExplo || m_CurAction != Y;
    const bool scalesY = m_BlickScaleExplo || m_CurAction != X;
    // The value is a factor on the layout's own scale: a frame laid out at 0.5 is at 0.5 again
    // when the value reaches 1. X and Y each leave the other axis alone unless m_BlickScaleExplo
    // is set.
    moving.SetScale(m_StartLocalScale * Vec2(scalesX ? value : 1, scalesY ? value : 1));
    if (!m_TransformRoot) return;
    // Back to rest first, since the world position read below must be the resting one; otherwise
    // each call would shrink the distance left by the last. With the origin at 0 and rest at 100,
    // a value of 0.25 places the panel at 25.
    moving.SetPosition(m_SaveLocalPos);
    const Vec2 origin = m_TransformRoot->WorldPosition();
    if (value <= 0.999f) moving.SetWorldPosition(origin + (moving.WorldPosition() - origin) * std::max(value, 0.0f));
}

void UI_MyPanelManager::MoveActionInBring(float value) { Moving().SetY(value); }

void UI_MyPanelManager::ScaleActionInBring(float value) { Moving().SetScale(m_StartLocalScale * value); }

}  // namespace crownlane
