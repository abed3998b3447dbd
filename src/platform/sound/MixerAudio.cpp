#include "platform/sound/MixerAudio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/sound/SoundFiles.h"
#include "platform/window/SdlSubsystem.h"

namespace crownlane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
/// A battle strikes many blows at once; more copies of one sound would only be louder.
constexpr int kMostVoicesOfOneSound = 3;
constexpr int kMusicFadeMilliseconds = 300;
/// Each pitch is a copy of the samples, so pitches are rounded to these steps.
constexpr float kPitchSteps = 20;
constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

int MixerVolume(float volume) { return std::clamp(ToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME); }

std::vector<Sint16> Resampled(std::span<const Sint16> samples, double speed) {
    std::vector<Sint16> result;
    const size_t frames = samples.size() / kChannels;
    for (double position = 0; position + 1 < static_cast<double>(frames); position += speed) {
        const auto frame = static_cast<size_t>(position);
        for (size_t index = frame * kChannels; index < (frame + 1) * kChannels; ++index) {
            const double value = std::lerp(samples[index], samples[index + kChannels], position - std::floor(position));
            result.push_back(static_cast<Sint16>(value));
        }
    }
    return result;
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would print a page of complaints.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreComplaint);
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        m_IsOpen = m_Subsystem->IsRunning() &&
                   Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
        if (m_IsOpen) {
            Mix_AllocateChannels(kVoices);
        } else if (m_Subsystem->IsRunning()) {
            // Left running, SDL would look for new devices ten times a second for as long as the game runs; stopping
            // it waits for that watch to wake, which would hold up the first frame. Nothing else starts or stops a
            // part of SDL while the game runs, so it stops on a thread of its own.
            m_Stopping = std::jthread([this] { m_Subsystem.reset(); });
        }
    }

    ~MixerAudio() override {
        if (!m_IsOpen) return;
        m_Music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool IsOpen() const { return m_IsOpen; }
    bool HasSound(std::string_view name) const override { return m_Files.Has(name); }

    void PlayEffect(std::string_view name, float volume, float pitch) override {
        const std::filesystem::path* file = m_Files.Require(name);
        if (!m_IsOpen || !file || MixerVolume(volume) == 0) return;
        Mix_Chunk& chunk = Load(*file, pitch);
        const int voice = Mix_GroupAvailable(-1);
        if (chunk.alen == 0 || voice < 0 || VoicesPlaying(chunk) >= kMostVoicesOfOneSound) return;
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, &chunk, 0);
    }

    void PlayMusic(std::string_view name) override {
        const std::filesystem::path* file = m_Files.Require(name);
        if (!m_IsOpen || !file) return;
        StopMusic();
        m_Music.reset(Mix_LoadMUS(file->c_str()));
        if (!m_Music || Mix_FadeInMusic(m_Music.get(), -1, kMusicFadeMilliseconds) != 0) WarnOf(*file);
    }

    void StopMusic() override {
        if (!m_IsOpen) return;
        Mix_HaltMusic();
        m_Music.reset();
    }

    void SetMusicVolume(float volume) override {
        if (m_IsOpen) Mix_VolumeMusic(MixerVolume(volume));
    }

private:
    struct Effect {
        std::vector<Sint16> m_Samples;
        Mix_Chunk m_Chunk{};
    };

    static void WarnOf(const std::filesystem::path& file) {
        LogWarning("Cannot play {0}: {1}", file.string(), Mix_GetError());
    }

    static int VoicesPlaying(const Mix_Chunk& chunk) {
        int count = 0;
        for (int voice = 0; voice < kVoices; ++voice) count += Mix_Playing(voice) && Mix_GetChunk(voice) == &chunk;
        return count;
    }

    /// Empty for a file that cannot be read.
    Mix_Chunk& Load(const std::filesystem::path& file, float pitch) {
        const int steps = std::max(1, ToInt(std::round(std::clamp(pitch, kLowestPitch, kHighestPitch) * kPitchSteps)));
        const auto [entry, isNew] = m_Effects.try_emplace({&file, steps});
        Effect& effect = entry->second;
        if (!isNew) return effect.m_Chunk;
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> loaded(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!loaded) {
            WarnOf(file);
            return effect.m_Chunk;
        }
        const std::span samples(reinterpret_cast<const Sint16*>(loaded->abuf), loaded->alen / sizeof(Sint16));
        effect.m_Samples = Resampled(samples, static_cast<float>(steps) / kPitchSteps);
        effect.m_Chunk = {.abuf = reinterpret_cast<Uint8*>(effect.m_Samples.data()),
                          .alen = static_cast<Uint32>(effect.m_Samples.size() * sizeof(Sint16)),
                          .volume = MIX_MAX_VOLUME};
        return effect.m_Chunk;
    }

    std::optional<SdlSubsystem> m_Subsystem{std::in_place, SDL_INIT_AUDIO};
    /// Joined before the sound system goes, whether it stops here or with the rest.
    std::jthread m_Stopping;
    bool m_IsOpen = false;
    SoundFiles m_Files;
    std::map<std::pair<const std::filesystem::path*, int>, Effect> m_Effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> m_Music{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<Audio> OpenMixerAudio() {
    QuietenAlsa();
    auto audio = std::make_unique<MixerAudio>();
    if (!audio->IsOpen()) LogDebug("Playing without sound: {0}", SDL_GetError());
    return audio;
}

}  // namespace crownlane
