/*
 * Gives a test a scene whose sound, device, game services, network and text are all played by one
 * object. FakePorts hands itself out as those five ports, together with its clock, random numbers
 * and ads. What the scene asks for ends up in public fields that the test reads, and some of them,
 * such as the clipboard and the language, the test can set beforehand.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Device.h"
#include "engine/ports/GameServices.h"
#include "engine/ports/Http.h"
#include "engine/ports/TextShaper.h"
#include "engine/scene/Scene.h"
#include "platform/LocalAds.h"
#include "tools/drive/TempFolder.h"

namespace crownlane {

/// Ports that touch nothing outside the test and remember what they were asked.
class FakePorts final : public Audio, public Device, public GameServices, public Http, public TextShaper {
public:
    // One request. The caller of Post holds the same transfer, so a test replies by writing into
    // it.
    struct Posted {
        std::string m_Url;
        FormFields m_Form;
        std::shared_ptr<Transfer> m_Transfer;
    };

    // The ports refer to this object and its members, so it must outlive whatever uses them.
    Ports AsPorts() { return {m_Clock, m_Random, *this, *this, *this, *this, *this, m_Ads}; }

    // Says yes to every name, so no test needs sound files.
    bool HasSound(std::string_view) const override { return true; }
    // Kept in the order played, repeats included.
    void PlayEffect(std::string_view name, float, float) override { m_Effects.emplace_back(name); }
    void PlayMusic(std::string_view name) override { m_Music = name; }
    void StopMusic() override { m_Music.clear(); }
    void SetMusicVolume(float volume) override { m_MusicVolume = volume; }

    const std::filesystem::path& DataFolder() const override { return m_Folder.Path(); }
    std::string UniqueId() override { return "test-device"; }
    std::string Language() const override { return m_Language; }
    void OpenAddress(std::string_view address) override { m_OpenedAddress = address; }
    std::string ClipboardText() override { return m_Clipboard; }
    // Reports the clipboard as the place, but the text goes to m_SharedText and m_Clipboard stays
    // as it was.
    Shared ShareText(std::string_view text) override {
        m_SharedText = text;
        return Shared::ToClipboard;
    }
    void SetTextEntry(const std::optional<Rect>& caret) override { m_Caret = caret; }
    void SetFrameRate(int) override {}
    void Quit() override { m_Quit = true; }

    // Answers before it returns. The flag is set first, so a callback that asks IsSignedIn already
    // gets true.
    void SignIn(std::function<void(bool)> done) override { done(m_SignedIn = true); }
    void SignOut() override { m_SignedIn = false; }
    bool IsSignedIn() const override { return m_SignedIn; }
    std::string UserId() const override { return "test-player"; }
    std::string UserName() const override { return "Tester"; }
    void ReportProgress(std::string_view, double) override {}
    void ReportScore(std::string_view, std::int64_t) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}

    std::shared_ptr<const Transfer> Post(const std::string& url, const FormFields& form) override;
    void Poll() override {}

    /// Every byte is half as wide as the text is high.
    TextMetrics Measure(const TextBlock& text) override;
    void SetLanguage(std::string_view) override {}

    SimulatedClock m_Clock;
    // A fixed seed, so that a test draws the same numbers on each run.
    Random m_Random{1};
    LocalAds m_Ads;
    TempFolder m_Folder;
    std::vector<std::string> m_Effects;
    std::string m_Music;
    float m_MusicVolume = 1;
    std::string m_Language = "en";
    std::string m_OpenedAddress;
    std::string m_SharedText;
    std::string m_Clipboard;
    std::optional<Rect> m_Caret;
    bool m_Quit = false;
    bool m_SignedIn = false;
    std::vector<Posted> m_Posts;
};

/// An empty scene on fake ports.
struct TestScene {
    void Frames(int count);
    void Play(float seconds);
    Node& Root() { return m_Scene.Root(); }

    // Declared before the scene, which is built on the ports and must be destroyed before them.
    FakePorts m_Ports;
    Scene m_Scene{m_Ports.AsPorts()};
};

}  // namespace crownlane
