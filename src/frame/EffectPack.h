#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// The named effects of one unit, each a child that is made when it is first played.
class EffectPack final : public Component {
public:
    /// Starts it anew. An unknown or empty name does nothing.
    void PlayEffect(std::string_view name);
    void StopEffect(std::string_view name);
    void StopEffects();
    void SetFXSoundOnOff(bool isPlay);

private:
    Node* Effect(std::string_view name) const;
};

}  // namespace crownlane
