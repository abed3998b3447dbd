/*
 * Provides the common hall of the summon windows: its scaling, hero count, effect and timed
 * repetition. A derived class calls InitHall first, since opening and updating use the widgets it
 * finds. A successful start arms the timer, and Update calls RepeatSummon when it runs out with
 * the toggle on.
 */
#include "shop/summon/SummonHallWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "shop/summon/SummonManager.h"
#include "tables/CharacterManager.h"

namespace crownlane {

namespace {

constexpr float kRepeatSeconds = 1;
constexpr float kVortexTurnSeconds = 9;

}  // namespace

void SummonHallWindow::InitHall(const HallIds& ids) {
    m_AutoSummonToggle = &Find<Toggle>(ids.m_AutoToggle);
    m_SummonEffectRoot = &FindNode(ids.m_Effect);
    m_HeroCntLabel = &Find<Label>(ids.m_HeroCount);
    m_Backdrop = GetNode().Find("Backdrop");
    m_Hall = GetNode().Find("Hall");
    Tween::RotateTo(*m_Hall->Find("Vortex"), -360, {.m_Time = kVortexTurnSeconds, .m_Repeat = Repeat::Loop});
    Handle("ClickAutoSummonToggle", [this] { ClickAutoSummonToggle(); });
}

void SummonHallWindow::OpenWindow() {
    StopRepeating();
    m_SummonEffectRoot->SetActive(false);
    Window::OpenWindow();
}

void SummonHallWindow::StopRepeating() {
    m_AutoSummonToggle->SetOn(false);
    m_AutoOn = false;
}

void SummonHallWindow::ArmRepetition() {
    m_AutoOn = true;
    m_fSummonTime = kRepeatSeconds;
}

void SummonHallWindow::PlaySummonEffect() {
    // Switching off and on again restarts an effect that is still active from the last summon.
    m_SummonEffectRoot->SetActive(false);
    m_SummonEffectRoot->SetActive(true);
    PlaySound("Summon");
}

void SummonHallWindow::RefuseSummon(int text) {
    ShowText(text);
    StopRepeating();
}

void SummonHallWindow::Update() {
    if (!m_isVisible) return;
    // The backdrop grows to cover other shapes of screen, and what stands in it must grow alike.
    const Vec2 growth = Widget::Of(*m_Backdrop)->Size() / Vec2(1280, 720);
    // The larger ratio wins and the scale never drops below 1: a backdrop of 1600 by 720 gives
    // 1.25 and 1, hence 1.25.
    m_Hall->SetScale(std::max({1.f, growth.x, growth.y}));
    m_HeroCntLabel->SetText(Format("{0} / {1}", Main::m_CharacterManager->m_CharInven.size(), InnCapacity()));

    if (!m_AutoOn || !m_AutoSummonToggle->IsOn()) return;
    m_fSummonTime -= DeltaTime();
    if (m_fSummonTime >= 0) return;
    // Reset before the call, so a repetition that is dropped waits another second instead of
    // trying again in the next frame.
    m_fSummonTime = kRepeatSeconds;
    RepeatSummon();
}

}  // namespace crownlane
