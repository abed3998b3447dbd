#pragma once

#include <memory>

#include "engine/ports/Audio.h"

namespace crownlane {

/// Plays through SDL_mixer. Null when the machine has no sound device.
std::unique_ptr<Audio> OpenMixerAudio();

}  // namespace crownlane
