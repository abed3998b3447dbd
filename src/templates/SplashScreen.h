#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class MeshRenderer;

/// Fades its object's material in after a wait, holds it, fades it out and then loads the next scene, if one is named.
class SplashScreen final : public Component {
public:
    static constexpr std::string_view kFadeIn = "FadeIn";
    static constexpr std::string_view kFadeOut = "FadeOut";

    bool m_enableCursor = false;
    std::string m_nextScene;
    /// Seconds of full opacity before fading out.
    float m_nextSceneTimer = 3;
    bool m_fadeInOnceOnly = true;
    bool m_fade = true;
    /// Alpha per second, both ways.
    float m_fadeInSpeed = 2;
    /// Time held at full opacity. It is never reset, so a second fade-in turns at once.
    float m_timer = 0;
    Color m_color{255, 255, 255, 0};
    float m_alphaStartVal = 0;
    float m_timeToWaitOnInit = 2;
    float m_timerToWaitTimer = 0;
    std::string m_fadeStatus{kFadeIn};
    bool m_fadeOut = true;
    /// Its renderer is switched on before a load that does not fade out.
    Node* m_loadingText = nullptr;

    /// Whether the pointer's cursor should show.
    bool IsCursorShown() const { return m_CursorShown; }
    float Alpha() const { return m_Alpha; }

protected:
    void OnStart() override;
    void Update() override;

private:
    MeshRenderer* Material() const;
    void Write();
    void Load();

    float m_Alpha = 0;
    bool m_CursorShown = true;
};

}  // namespace crownlane
