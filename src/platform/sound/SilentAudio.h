/*
 * An `Audio` without output that still checks the names it is given against the sound folder.
 */
#pragma once

#include "engine/ports/Audio.h"
#include "platform/sound/SoundFiles.h"

namespace crownlane {

/// Plays nothing, but knows the content's sounds.
class SilentAudio final : public Audio {
public:
    bool HasSound(std::string_view name) const override { return m_Files.Has(name); }
    // The path is dropped; the lookup matters for the error it logs on an unknown name.
    void PlayEffect(std::string_view name, float, float) override { m_Files.Require(name); }
    void PlayMusic(std::string_view name) override { m_Files.Require(name); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}

private:
    SoundFiles m_Files;
};

}  // namespace crownlane
