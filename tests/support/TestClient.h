#pragma once

#include "app/Game.h"
#include "base/Settings.h"
#include "frame/Main.h"
#include "protocol/Cipher.h"
#include "tests/support/TestScene.h"

namespace crownlane {

/// The whole game on fake ports, whose requests the test answers by hand.
class TestClient {
public:
    TestClient();
    /// With settings of the test's own, `LastRequest` and `Answer` do not know the key.
    explicit TestClient(Settings settings);

    void Play(float seconds);
    /// Clicks the button with that GUI id, which must be shown, and lets a moment pass.
    void Click(int id);
    size_t PostCount() const { return m_Ports.m_Posts.size(); }
    /// The plain JSON of the latest request.
    std::string LastRequest() const;
    /// Answers a request, counted from the first, and runs a frame. The text is a plain reply such as "score?1&".
    void Answer(size_t post, std::string_view reply);
    void AnswerLast(std::string_view reply) { Answer(PostCount() - 1, reply); }
    /// Whether a visible label holds the text.
    bool Shows(std::string_view text);
    Scene& GetScene() { return m_Game.GetScene(); }

    FakePorts m_Ports;
    Settings m_Settings;
    Game m_Game;
};

}  // namespace crownlane
