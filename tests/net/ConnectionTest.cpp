/*
 * Checks the connection's rules for queueing, time-outs, late replies, the loading spinner and
 * dispatch, then the counters that announce gains. Probe sends a made-up command through the real
 * connection, the test plays the server with Answer, and the handler notes each number it hears.
 * Time passes only through Play, so the waits are exact and the order of Play and Answer decides
 * the outcome.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"
#include "net/PHPServerLayer.h"
#include "social/Clan_Member_Window.h"
#include "social/FriendManager.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Connection : testing::Test, TestClient {
    // Bases are built before members, so the client has set up the objects behind Main by the time
    // the references below bind to them.
    Connection() {
        m_Server.On("probe", [this](const ReplyPacket& reply) { m_Heard.push_back(reply.Row().Int(0)); });
    }

    RoutineHandle Probe(SendOptions options = {}) {
        // Reads m_Value when the request is built, not when Probe is called, which is how a test
        // sees the moment of building.
        const auto fillKeys = [this](RequestPacket& keys) { keys.Add("Value", m_Value); };
        return m_Caller.Start(m_Server.Send("probe", fillKeys, options, [this] { ++m_Lost; }));
    }

    PHPServerLayer& m_Server = *Main::m_PHPServerLayer;
    Component& m_Caller = *Main::m_UserData;
    std::vector<int> m_Heard;
    int m_Value = 1;
    int m_Lost = 0;
};

TEST_F(Connection, OneRequestAtATimeWithKeysBuiltWhenItsTurnComes) {
    Probe();
    EXPECT_EQ(LastRequest(), R"({"select":"probe","UserID":null,"Value":"1","UserIDLoginKey":null,"LoginKey":"-1"})");
    const RoutineHandle waiting = Probe();
    EXPECT_FALSE(Probe(kDropWhenBusy).IsRunning());
    Play(1);
    EXPECT_EQ(PostCount(), 1u);

    m_Value = 2;
    // Stopping the waiting routine does not withdraw its request: it is still posted once the
    // first is answered, and with the newer value 2.
    waiting.Stop();
    Answer(0, "probe?1&10&");
    Play(0.2f);
    ASSERT_EQ(PostCount(), 2u);
    EXPECT_THAT(LastRequest(), HasSubstr(R"("Value":"2")"));
    Answer(1, "probe?1&20&");
    EXPECT_THAT(m_Heard, ElementsAre(10, 20));
    EXPECT_FALSE(m_Server.isSending());
}

TEST_F(Connection, TheTimeOutCountsGameTimeAndALateReplyIsNeverRead) {
    Probe(kTimeOut);
    GetScene().SetTimeScale(0);
    // These 11 seconds pass at time scale 0 and count for nothing. The 9.8 that follow stay under
    // the limit, so the reply is still read.
    Play(11);
    GetScene().SetTimeScale(1);
    Play(9.8f);
    Answer(0, "probe?1&10&");

    const RoutineHandle slow = Probe(kTimeOut);
    // 10.1 seconds exceed the limit: the request counts as lost, the connection is free again, and
    // the 20 that comes later is dropped.
    Play(10.1f);
    EXPECT_FALSE(slow.IsRunning() || m_Server.isSending());
    Answer(1, "probe?1&20&");
    EXPECT_THAT(m_Heard, ElementsAre(10));
    EXPECT_EQ(m_Lost, 1);
}

TEST_F(Connection, AReplyThatWasGivenUpOnDoesNotFreeANewerRequest) {
    Probe();
    // Frees the connection while the first request is still unanswered, so a second can go out
    // beside it. The first reply is then heard, but it must not mark the second as finished.
    m_Server.ReceivePacket();
    Probe();
    Answer(0, "probe?1&10&");
    EXPECT_TRUE(m_Server.isSending());
    Answer(1, "probe?1&20&");
    EXPECT_THAT(m_Heard, ElementsAre(10, 20));
}

TEST_F(Connection, TheSpinnerShowsOnlyForALongWaitThatIsNotSilent) {
    Probe(kSilent);
    Play(1);
    EXPECT_FALSE(Shows("Loading"));
    AnswerLast("probe?1&1&");
    Probe();
    Play(0.2f);
    EXPECT_FALSE(Shows("Loading"));
    // 0.2 seconds are too short a wait for the spinner, 0.4 are enough.
    Play(0.2f);
    EXPECT_TRUE(Shows("Loading"));
    AnswerLast("probe?1&1&");
    EXPECT_FALSE(Shows("Loading"));
}

TEST_F(Connection, DispatchTellsWhatBecameOfAReply) {
    // The code before the first & is the result, even an odd one such as 7. A missing row, a value
    // that is no number and an unknown or empty command all give "0". The error and ban replies
    // give an empty result and show a text instead.
    const std::pair<const char*, const char*> cases[]{{"probe?7&1&", "7"}, {"probe?1&", "0"}, {"probe?1&x&", "0"},
                                                      {"Probe?1&1&", "0"}, {"?1&", "0"},      {"error?1&Oh dear", ""},
                                                      {"banuser?0&5", ""}};
    for (const auto& [reply, result] : cases) {
        Probe({.m_Unparsed = true});
        AnswerLast(reply);
        EXPECT_EQ(m_Server.ParseDownloadData(), result) << reply;
    }
    Play(0.5f);
    // Of all these replies only the first had a readable row for the handler.
    EXPECT_THAT(m_Heard, ElementsAre(1));
    EXPECT_TRUE(Shows("Oh dear"));
    EXPECT_TRUE(Shows("10 minutes.  5"));
}

TEST_F(Connection, OtherPlayersGoToTheListOfTheirKindAndReplaceTheirOlderRecord) {
    const auto row = [](const char* idAndName, const char* kind) {
        std::string text = idAndName;
        // Fills the row up to 35 fields, with the kind in field 22 and "0" in the rest.
        for (int field = 2; field < 35; ++field) text += std::string("`") + (field == 22 ? kind : "0");
        return text + '&';
    };
    m_Caller.Start(m_Server.REQ_OtherUserInfo("", FriendType::Friend));
    // The short row and the unknown kind 9 are passed over. The second record of player 1 takes
    // the place of the first and moves to the end, so Bo comes before New.
    AnswerLast("otheruserinfo?1&" + row("1`Old", "0") + row("2`Bo", "0") + "short&" + row("3`Cy", "2") +
               row("4`Di", "9") + row("1`New", "0"));

    const auto named = [](const char* name) { return testing::Pointee(testing::Field(&FriendData::m_UserName, name)); };
    EXPECT_THAT(Main::m_FriendManager->m_FriendList, ElementsAre(named("Bo"), named("New")));
    EXPECT_THAT(Main::m_Clan_Member_Window->m_MemberList, ElementsAre(named("Cy")));
}

TEST(Counters, OnlyALaterRiseIsAnnouncedAndTheLabelEndsOnTheExactAmount) {
    TestClient client;
    Scene& scene = client.GetScene();
    const Label& label = *scene.GetLayouts().LoadText(R"(<label counter="gold"/>)", scene.Root()).Get<Label>();
    ValueController& gold = Main::m_UserData->m_GoldController;
    std::vector<std::int64_t> gains;
    gold.m_AnnounceGain = [&gains](std::int64_t gain) { gains.push_back(gain); };

    // The fall of three billion would be a gain in 32 bits. No total is below 0.
    for (const std::int64_t total : {3'000'000'005L, 5L, -7L, 5L, 9'007'199'254'740'993L}) gold.SetValue(total);
    EXPECT_THAT(gains, ElementsAre(9'007'199'254'740'988));
    EXPECT_THAT(client.m_Ports.m_Effects, ElementsAre("GetCoin2"));
    client.Play(0.2f);
    EXPECT_THAT(label.Text(), testing::Not(testing::AnyOf("0", "9,007,199,254,740,993")));
    client.Play(1);
    EXPECT_EQ(label.Text(), "9,007,199,254,740,993");
}

}  // namespace
}  // namespace crownlane
