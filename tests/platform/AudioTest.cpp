#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "base/Files.h"
#include "platform/sound/MixerAudio.h"
#include "tools/drive/TempFolder.h"

namespace crownlane {
namespace {

using namespace std::chrono_literals;

/// Plays on SDL's driver that writes to a file, and tells whether more than silence arrived there.
bool IsHeard(const std::function<void(Audio&)>& play) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "heard.raw";
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    const std::unique_ptr<Audio> audio = OpenMixerAudio();
    play(*audio);
    constexpr size_t kHalfASecond = 88200;
    const size_t enough = std::filesystem::file_size(file) + kHalfASecond;
    while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(10ms);
    return ReadFile(file).value().find_first_not_of('\0') != std::string::npos;
}

TEST(MixerAudioTest, PlaysEffectsAndMusicUnlessMuted) {
    EXPECT_TRUE(IsHeard([](Audio& audio) { audio.PlayEffect("Click", 1, 1.3f); }));
    EXPECT_TRUE(IsHeard([](Audio& audio) { audio.PlayMusic("Lobby"); }));
    EXPECT_FALSE(IsHeard([](Audio& audio) {
        audio.SetMusicVolume(0);
        audio.PlayMusic("Lobby");
        audio.PlayEffect("Click", 0, 1);
    }));
}

TEST(MixerAudioTest, PlaysNothingWithoutADevice) {
    // The first is a sound system that starts but cannot open its device, as on a machine without a sound card.
    SDL_setenv("SDL_DISKAUDIOFILE", "/nonexistent/heard.raw", 1);
    for (const char* driver : {"disk", "none"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        const std::unique_ptr<Audio> audio = OpenMixerAudio();
        audio->SetMusicVolume(1);
        audio->PlayMusic("Lobby");
        audio->PlayEffect("Click", 1, 1);
        audio->StopMusic();
        EXPECT_TRUE(audio->HasSound("Click")) << driver;
    }
}

}  // namespace
}  // namespace crownlane
