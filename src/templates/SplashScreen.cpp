/*
 * Runs a fade as a small state machine: after one initial wait, each frame moves the alpha by
 * speed times frame time, and `Write` puts it into the material's colour. The status string picks
 * the branch.
 */
#include "templates/SplashScreen.h"

#include "engine/scene/Node.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane {
namespace {

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float alpha) { return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)); }

}  // namespace

MeshRenderer* SplashScreen::Material() const { return GetNode().Get<MeshRenderer>(); }

void SplashScreen::OnStart() {
    if (const MeshRenderer* material = Material()) m_color = material->GetColor();
    m_Alpha = m_alphaStartVal;
    Write();
    m_CursorShown = m_enableCursor;
}

void SplashScreen::Update() {
    if (!m_fade) return;
    const float delta = DeltaTime();
    m_timerToWaitTimer += delta;
    if (m_timerToWaitTimer < m_timeToWaitOnInit) return;
    if (m_fadeStatus == kFadeIn) {
        m_Alpha += m_fadeInSpeed * delta;
        // The hold starts only once a step goes past 1, not on reaching it: at speed 2 and steps
        // of 0.25, that is the third step.
        if (m_Alpha > 1) {
            m_Alpha = 1;
            m_timer += delta;
            if (m_timer > m_nextSceneTimer) m_fadeStatus = kFadeOut;
        }
    } else if (m_fadeOut) {
        m_Alpha -= m_fadeInSpeed * delta;
        if (m_Alpha <= 0) {
            m_Alpha = 0;
            if (!m_nextScene.empty()) return Load();
            if (m_fadeInOnceOnly) m_fade = false;
            // Without a next scene and with `m_fadeInOnceOnly` off, the cycle starts over from
            // here.
            m_fadeStatus = kFadeIn;
        }
    } else if (!m_nextScene.empty()) {
        if (m_loadingText) {
            auto* text = m_loadingText->Get<MeshRenderer>();
            text ? text->SetOn(true) : m_loadingText->SetActive(true);
        }
        Load();
    }
    Write();
}

void SplashScreen::Write() {
    m_color.a = ToByte(m_Alpha);
    if (MeshRenderer* material = Material()) material->SetColor(m_color);
}

void SplashScreen::Load() {
    if (SceneList* scenes = SceneList::Of(GetScene())) scenes->Load(m_nextScene);
}

}  // namespace crownlane
