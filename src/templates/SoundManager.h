#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "templates/SingleInstance.h"
#include "templates/stand-ins/AudioSource.h"

namespace crownlane {

/// Clips of one kind of sound, played through the audio source of its object.
class SoundContainer final : public Component {
public:
    /// The game's sound-effect option, handed in by whoever hosts these components; without it sounds play.
    static void SetSoundOption(std::function<bool()> isOn);

    /// Stops the source when `play` is false; otherwise plays when `playInstantly` or when the source is idle.
    void Play(bool play, bool loop, float minPitch, float maxPitch, bool playInstantly);
    /// A random clip at a random pitch, when the game's sound effects are on.
    void PlaySound(bool loop, float minPitch, float maxPitch);

    std::vector<AudioClip> m_audioClips;

private:
    AudioSource& Source();
};

/// Plays the scene's sounds by kind. Only the first one made is kept.
class SoundManager final : public SingleInstance<SoundManager> {
public:
    enum class Sounds { MUSIC_IN_GAME, SFX_BIRD_SELECT, SFX_EGG_GENERATE, SFX_EGG_SELECT, SFX_EGG_USE, Star_Cost };
    static constexpr size_t kSoundCount = 6;

    void PlaySound(bool play, Sounds sound, bool loop, float minPitch, float maxPitch, bool playInstantly);

    SoundContainer* m_musicInGame = nullptr;
    SoundContainer* m_sfxBirdSelect = nullptr;
    SoundContainer* m_sfxEggGenerate = nullptr;
    SoundContainer* m_sfxEggSelect = nullptr;
    SoundContainer* m_sfxEggUse = nullptr;
    SoundContainer* m_sfxStarCost = nullptr;

protected:
    void Awake() override { Claim(); }

private:
    SoundContainer* Container(Sounds sound) const;
};

}  // namespace crownlane
