#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace crownlane {

inline constexpr float kFoldSeconds = 0.25f;

/// Shows a banner by growing it from no height.
inline void Unfold(Node& banner) {
    Tween::StopAll(banner);
    banner.SetScale({1, 0});
    banner.SetActive(true);
    Tween::ScaleTo(banner, {1, 1}, {kFoldSeconds, Ease::InQuart});
}

/// Fades it out, and then hides it.
inline void FadeAway(Node& node, float seconds) {
    Tween::FadeTo(node, 0,
                  {.m_Time = seconds, .m_Ease = Ease::InSine, .m_OnComplete = [&node] { node.SetActive(false); }});
}

}  // namespace crownlane
