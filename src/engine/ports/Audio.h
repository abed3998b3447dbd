#pragma once

#include <string_view>

namespace crownlane {

/// Plays the content's sounds by name. Volumes run from 0 to 1. Having no sound device is not an error; an unknown name
/// is logged as one.
class Audio {
public:
    virtual ~Audio() = default;

    virtual bool HasSound(std::string_view name) const = 0;
    virtual void PlayEffect(std::string_view name, float volume, float pitch) = 0;
    /// Loops the piece in place of the one that is playing.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace crownlane
