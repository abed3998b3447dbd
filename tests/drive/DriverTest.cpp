/*
 * Runs short scripts through the Driver and checks both what they do and how they fail. A step
 * that does not hold throws StepFailed, and the tests match part of its message, so the wording of
 * those reasons is part of what is kept. Several tests build a second Driver to compare two runs
 * or to pass something from one to the next. Streams and folders are declared before the Driver
 * that uses them, so that they outlive it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/inspect/Inspect.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tests/support/ServerProcess.h"
#include "tools/drive/Driver.h"
#include "tools/drive/TempFolder.h"

namespace crownlane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DriverTest, AStepThatDoesNotHoldSaysWhy) {
    Driver driver;
    // Sets the screen that the cases below rely on: the tapped window stays open, and the field
    // reads "[crown] 7". The note after # is not typed.
    driver.Run(
        "tap 1043\ntype 8261 old\ntype 8261 [crown] 7  # replaces the text\nexpect 8261 [crown] *\nunder 8261 8");
    // All cases run on one driver in turn, so a failing step must leave the screen fit for the
    // next. "under" is strict: 7 passed as under 8 above, and fails as under 7 here.
    const std::pair<const char*, const char*> cases[]{{"tap 1042", "covered by"},
                                                      {"tap 1021", "hidden"},
                                                      {"tap 77777", "no such widget"},
                                                      {"expect 8261 crown", "it reads \"[crown] 7\""},
                                                      {"under 8261 7", "it reads \"[crown] 7\""},
                                                      {"until 1021 1", "after 1 s"},
                                                      {"gone 8261 1", "still shown"},
                                                      {"talk", "no talk is open"},
                                                      {"wait soon", "not a number"},
                                                      {"back twice", "is too much"},
                                                      {"dance", "no such step"},
                                                      {"opened https://*", "no address was opened"},
                                                      {"disabled 1043", "it is enabled"},
                                                      {"login 7", "no server 7"},
                                                      {"#! languages fr", "cannot choose"}};
    for (const auto& [step, reason] : cases) {
        EXPECT_THAT([&] { driver.Run(step); }, ThrowsMessage<StepFailed>(HasSubstr(reason))) << step;
    }

    Scene& scene = driver.GetScene();
    // Loading a layout with an unknown sprite does not throw; it is the "check" step that reports
    // it.
    scene.GetLayouts().LoadText(R"(<panel order="990"><sprite sprite="unheard_of" size="40"/></panel>)", scene.Root());
    EXPECT_THAT([&] { driver.Run("check"); }, ThrowsMessage<StepFailed>(HasSubstr("unheard_of")));
}

TEST(DriverTest, HoldsBackAReplyAndPrintsRequestsWithoutSecrets) {
    std::ostringstream output;
    Driver driver({.m_Output = &output});
    // The reply is held for 4 seconds and the wait ends after 3, so the game must still be
    // loading. The "gone" step then allows 2 more, enough for the reply to arrive.
    driver.Run("delay login 4\ntap 1042\ntap 1021\nwait 3");
    EXPECT_TRUE(driver.IsLoading());
    driver.Run("gone 8900 2\nrequests");
    EXPECT_THAT(output.str(), testing::AllOf(HasSubstr(R"("select":"login")"), HasSubstr(R"("GoogleID":"***")"),
                                             HasSubstr(R"("LoginKey":"***")")));
}

TEST(DriverTest, TheSameSeedGivesTheSameGame) {
    // Each call builds and destroys its own Driver. The frame number is returned with the
    // requests, so two runs that send the same but take a different time also count as different.
    const auto play = [] {
        std::ostringstream requests;
        Driver driver({.m_Veteran = true, .m_Seed = 5, .m_Output = &requests});
        driver.Run("login\nmonkey 150\nrequests");
        return std::pair(requests.str(), driver.GetScene().GetTime().m_Frame);
    };
    EXPECT_EQ(play(), play());
}

TEST(DriverTest, ANotesFileCarriesWhatOneRunRememberedToTheNext) {
    const TempFolder folder;
    const std::filesystem::path notes = folder.Path() / "notes";
    // This Driver is a temporary, gone at the end of the statement, so the second can know the
    // text from the notes file alone. The raw string keeps the backslashes as typed, which tests
    // that the file gives them back unchanged.
    Driver({.m_NotesFile = notes}).Run(R"(tap 1043
type 8261 a\b\n
remember 8261)");
    Driver second({.m_NotesFile = notes});
    second.Run(R"(tap 1043
type 8261 a\b\n
same 8261
type 8261 other)");
    // The field now reads "other", and the message must quote the remembered text, not the present
    // one.
    EXPECT_THAT([&] { second.Run("same 8261"); }, ThrowsMessage<StepFailed>(HasSubstr(R"(it read "a\b\n")")));
}

TEST(DriverTest, PlaysOnTheChosenServerOfOneThatRunsApart) {
    const TempFolder folder;
    const ServerProcess server(folder.Path() / "server");
    // The settings come from the folder given to the server process, which is therefore started
    // first.
    Driver driver({.m_SettingsFile = folder.Path() / "server" / "client-settings.toml"});
    driver.Run("login 3");
    // Steps count servers from 1, the index from 0.
    EXPECT_EQ(Main::m_UserData->m_SelectedServerIndex, 2);
    // The server's clock and accounts are out of the driver's reach.
    for (const char* step : {"skip 60", "cleared 5 1"}) {
        EXPECT_THAT([&] { driver.Run(step); }, ThrowsMessage<StepFailed>(HasSubstr("runs apart"))) << step;
    }
}

}  // namespace
}  // namespace crownlane
