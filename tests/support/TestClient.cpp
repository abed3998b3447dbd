/*
 * Runs the whole game frame by frame on a simulated clock. Requests gather in the fake ports,
 * where a test reads the latest and answers one by number; both ways the text is enciphered with
 * kKey, which the default settings carry too.
 */
#include "tests/support/TestClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/gui/UI_IDManager.h"

namespace crownlane {
namespace {

const CipherKey kKey{std::string(CipherKey::kKeyLength, 'k'), std::string(CipherKey::kVectorLength, 'v')};

Settings TestSettings() {
    Settings settings;
    // Different addresses let a post's URL tell which server was asked.
    settings.m_GameServers = {"http://1", "http://2", "http://3", "http://4", "http://5", "http://6"};
    settings.m_BattleServer = "http://battle";
    settings.m_FiveWinServer = "http://five-win";
    settings.m_GameKey = settings.m_BattleKey = settings.m_FiveWinKey = kKey.m_Key;
    settings.m_Vector = kKey.m_Vector;
    return settings;
}

}  // namespace

TestClient::TestClient() : TestClient(TestSettings()) {}

TestClient::TestClient(Settings settings) : m_Settings(std::move(settings)), m_Game(m_Ports.AsPorts(), m_Settings) {
    Play(0.5f);
}

void TestClient::Play(float seconds) {
    // Rounding makes a Play of kFrameSeconds one frame, where cutting off could give none.
    for (long frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
        m_Ports.m_Clock.Advance(kFrameSeconds);
        GetScene().Step();
    }
}

void TestClient::Click(int id) {
    Button* button = UI_IDManager::FindInID<Button>(id);
    // A failed assertion leaves only this method, and the test goes on.
    ASSERT_TRUE(button && button->IsShown()) << id;
    button->Click();
    Play(0.2f);
}

std::string TestClient::LastRequest() const { return Decipher(m_Ports.m_Posts.back().m_Form[0].second, kKey).value(); }

// The game shares this transfer, so filling it delivers the reply, which the frame afterwards lets
// it read. A number with no post throws.
void TestClient::Answer(size_t post, std::string_view reply) {
    *m_Ports.m_Posts.at(post).m_Transfer = {.m_Done = true, .m_Text = *Encipher(reply, kKey)};
    Play(kFrameSeconds);
}

bool TestClient::Shows(std::string_view text) {
    return std::ranges::any_of(GetScene().Root().AllBelow<Label>(), [text](const Label* label) {
        return label->IsShown() && label->Text().find(text) != std::string::npos;
    });
}

}  // namespace crownlane
