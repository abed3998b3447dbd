/*
 * Runs the desktop platform classes against real resources: an HTTP server on the loopback
 * address, files in a temporary folder and hand-built SDL events. The network test ties a blocked
 * server handler to the end of the client checks. The storage tests build a class again over the
 * same folder to see what was kept. The input test feeds events through one translator, because a
 * later event depends on what an earlier one left behind.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "base/Files.h"
#include "platform/CurlHttp.h"
#include "platform/DesktopDevice.h"
#include "platform/LocalGameServices.h"
#include "platform/window/SdlInput.h"
#include "tools/drive/TempFolder.h"

namespace crownlane {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(CurlHttpTest, PostsAFormAndFailsOnAnErrorStatusOnSilenceAndOnOtherProtocols) {
    // Declared before the server, so it outlives the handler that waits on it.
    std::promise<void> testEnded;
    httplib::Server server;
    server.Post("/echo",
                [](const auto& post, auto& reply) { reply.set_content(post.get_param_value("b"), "text/plain"); });
    // The handler must be copyable to be stored, which a plain future is not, hence the shared
    // one. It holds its request open until the promise is set.
    server.Post("/silent", [ended = testEnded.get_future().share()](const auto&, auto&) { ended.wait(); });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&server] { server.listen_after_bind(); });
    {
        CurlHttp http;
        // The value mixes characters that have a meaning in form encoding with a multi-byte one,
        // so a missed escape would change the echo.
        const auto echoed = http.Post(host + "/echo", {{"a", "1"}, {"b", "x+y/z=&왕"}});
        const auto missing = http.Post(host + "/missing", {});
        const auto file = http.Post("file:///etc/passwd", {});
        EXPECT_FALSE(echoed->m_Done);
        http.Wait(20s);
        EXPECT_TRUE(echoed->m_Done && !echoed->m_Failed);
        EXPECT_EQ(echoed->m_Text, "x+y/z=&왕");
        EXPECT_TRUE(missing->m_Done && missing->m_Failed);
        EXPECT_TRUE(file->m_Failed && file->m_Text.empty());

        // The limit of 100 ms is far below the 20 s wait, so the failure comes from the request's
        // own timeout.
        CurlHttp impatient(100ms);
        const auto unanswered = impatient.Post(host + "/silent", {});
        impatient.Wait(20s);
        EXPECT_TRUE(unanswered->m_Done && unanswered->m_Failed);
    }
    // The order matters: the blocked handler is released first, then the server stops, and last
    // the thread's destructor joins. Without the stop that join would never return.
    testEnded.set_value();
    server.stop();
}

TEST(DesktopDeviceTest, KeepsItsIdPrivateAndNeverReplacesADamagedOne) {
    const TempFolder folder;
    const std::string id = DesktopDevice(folder.Path() / "a").UniqueId();
    EXPECT_EQ(DesktopDevice(folder.Path() / "a").UniqueId(), id);
    EXPECT_NE(DesktopDevice(folder.Path() / "b").UniqueId(), id);
    const fs::path file = folder.Path() / "a" / "device-id";
    // Compares the whole permission set, so a single bit for group or others fails.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(ReplaceFile(file, "half"));
    EXPECT_THROW(DesktopDevice(folder.Path() / "a"), std::runtime_error);
    EXPECT_EQ(ReadFile(file), "half");
    // A regular file stands where a parent folder is needed, so no folder can be made there.
    EXPECT_THROW(DesktopDevice(file / "below-a-file"), std::runtime_error);
}

TEST(LocalGameServicesTest, KeepsThePlayerAndTheBestScore) {
    const TempFolder folder;
    std::vector<std::string> players;
    // Each round builds the services anew on the same folder. The 999 comes before sign-in and
    // must not count; then 70 is stored and 30 must not replace it.
    for (const int score : {70, 30}) {
        LocalGameServices services(folder.Path());
        services.ReportScore("stage", 999);
        services.SignIn([&](bool) { players.push_back(services.UserId()); });
        services.ReportScore("stage", score);
    }
    EXPECT_THAT(players, testing::ElementsAre(testing::SizeIs(32), players[0]));
    EXPECT_EQ(ReadFile(folder.Path() / "services" / "results.txt"), "leaderboard stage\t70\n");
}

TEST(SdlInputTest, ScalesThePointerAndTakesSteeringKeysByTheirPlace) {
    SdlInput input;
    // The window is half the target in both directions, so the pointer at (10, 20) becomes (20,
    // 40).
    const auto translate = [&input](const SDL_Event& event) { return input.Translate(event, {640, 360}, {1280, 720}); };
    const auto key = [](SDL_Scancode place, SDL_Keycode symbol, Uint8 repeat) {
        return SDL_Event{
            .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {place, symbol}}};
    };
    translate({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}});
    // The wheel event is given no position, so the expected one comes from the motion before it.
    EXPECT_EQ(translate({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}).value().m_Position, Vec2(20, 40));
    // The place of W carrying the symbol z, as on a French layout, still steers as W.
    EXPECT_EQ(translate(key(SDL_SCANCODE_W, SDLK_z, 0)).value().m_Key, Key::W);
    // A held backspace goes on deleting, while a held escape must not fire again.
    EXPECT_TRUE(translate(key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1)));
    EXPECT_FALSE(translate(key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1)));
}

}  // namespace
}  // namespace crownlane
