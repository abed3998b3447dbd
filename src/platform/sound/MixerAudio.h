#pragma once

#include <memory>

#include "engine/ports/Audio.h"

namespace crownlane {

/// Plays through SDL_mixer, or nothing when the machine has no sound device. SDL's sound then stops on a thread of its
/// own: stopping it waits for its device watch to wake, which would hold up the first frame by a tenth of a second.
std::unique_ptr<Audio> OpenMixerAudio();

}  // namespace crownlane
