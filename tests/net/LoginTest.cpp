/*
 * Signs in through the real widgets, with replies written by the test or by a separate server
 * process, and checks what reaches the objects that own the data. A sign-in is a chain: a choice
 * of account, a choice of server, the login reply and then the list of heroes, where each step
 * makes the next possible. Broken replies must change nothing and lead back to the first step. In
 * the tests with a server process, Relay carries the posts over real HTTP.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "frame/gui/UI_IDManager.h"
#include "items/MaterialItemManager.h"
#include "items/UsePotionWindow.h"
#include "net/PHPServerLayer.h"
#include "platform/CurlHttp.h"
#include "protocol/LoginReply.h"
#include "shop/AchievementListWindow.h"
#include "shop/summon/SummonManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

using testing::HasSubstr;

enum Widget { kFirstServer = 1021, kSixthServer = 1027, kService = 1041, kGuest = 1042, kTyped = 1043 };

struct Login : testing::Test, TestClient {
    // Static, so that the tests without this fixture can ask as well.
    static bool IsShown(int id) { return UI_IDManager::FindInID<Button>(id)->IsShown(); }

    void LogIn(const LoginReply& reply, const std::string& heroes = "") {
        Click(kGuest);
        Click(kFirstServer);
        // The login reply makes the client ask for the heroes, so this answer has to come before
        // the next one, which goes to the newest request.
        AnswerLast("login?1&" + reply.ToRow() + '&');
        AnswerLast("getcharinven?1&" + heroes);
        Play(0.5f);
    }
};

TEST_F(Login, AnUnsoundReplyChangesNothingAndLeadsBackToTheSignInChoice) {
    const std::string row = LoginReply{.m_UserID = "7", .m_Rubies = 50}.ToRow();
    // Cuts the row at its last separator. The payloads are then an empty reply, a row with one
    // field too few and a row whose last field is no number.
    const std::string allButLast = row.substr(0, row.rfind('`'));
    for (const std::string& payload : {std::string(), allButLast + '&', allButLast + "`x&"}) {
        // From the second round on, the game service is signed in already.
        Click(kService);
        Click(kSixthServer);
        EXPECT_EQ(m_Ports.m_Posts.back().m_Url, "http://6");
        EXPECT_EQ(LastRequest(), R"({"select":"login","GoogleID":"test-player","GoogleUserNickName":"Tester",)"
                                 R"("UserNickName":"","UserIDLoginKey":null,"LoginKey":"-1"})");
        AnswerLast("login?1&" + payload);
        // The 50 rubies stand in fields that are intact in two of the payloads, so a client that
        // stored values while reading would show them here.
        EXPECT_EQ(Main::m_UserData->m_JewelController.GetValue(), 0);
    }
}

TEST_F(Login, ATypedIdIsSentTrimmedAndKeptPrivateAndBlanksAreRefused) {
    Click(kTyped);
    // The blank text is refused, so the server buttons are still hidden when the second round
    // begins.
    for (const char* typed : {"   ", " CODE "}) {
        EXPECT_FALSE(IsShown(kFirstServer));
        UI_IDManager::FindInID<TextInput>(8261)->SetText(typed);
        Click(8262);
    }
    Click(kFirstServer);
    EXPECT_THAT(LastRequest(), HasSubstr(R"("GoogleID":"CODE")"));

    using enum std::filesystem::perms;
    const auto file = m_Ports.DataFolder() / "UDID";
    // The file keeps the text as typed, spaces included. The trimming happens for the request.
    EXPECT_EQ(ReadFile(file), " CODE \n");
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
}

TEST_F(Login, TheReplyReachesItsOwners) {
    LogIn({.m_NickName = "Ada",
           .m_UserID = "7",
           .m_ClanIndex = -1,
           .m_LoginKey = 99,
           .m_DropPercents = "90,80",
           .m_Materials = "3,,5",
           .m_Party = "-1,12,404,11",
           .m_SecondsSincePotions = "1800,5000,0,1700,1800",
           .m_LowestClientVersion = "7.9",
           .m_Decks = "11,,12"},
          // Short lists; a short row; empty lists; an unknown kind; experience below 0.
          "`0`11`0`1`-1`0`0`-2`0`-1`-1`0&`2`14&`1`12`0`1```0``0`-1`-1`0&`99999`13`0`1```0``0`-1`-1`0&"
          "`1`15`-2147483648`1```0``0`-1`-1`0&");

    // A request sent after the login carries the id and key from the reply in place of null and
    // -1.
    EXPECT_THAT(LastRequest(), HasSubstr(R"("UserIDLoginKey":"7","LoginKey":"99")"));
    EXPECT_FALSE(Main::m_MustUpdate);
    EXPECT_EQ(Main::m_MaterialItemManager->GetMITGradeDropPercent(1), 90);
    // An empty entry counts as 0: 3 + 0 + 5.
    EXPECT_EQ(Main::m_MaterialItemManager->m_CurMITCnt, 8);
    EXPECT_TRUE(Main::m_UsePotionWindow->GetPotionState(122));
    EXPECT_FALSE(Main::m_UsePotionWindow->GetPotionState(123));

    const CharacterManager& roster = *Main::m_CharacterManager;
    // Five rows came in. The one cut short, the one of unknown kind and the one with negative
    // experience are left out, which leaves heroes 11 and 12.
    EXPECT_EQ(roster.m_CharInven.size(), 2u);
    // Hero 404 is not in the roster, so that place is emptied to -1. In the deck below, a blank
    // entry and a missing fourth one become -1 too.
    EXPECT_EQ(roster.GetCurSelectedCharString(), "-1,12,-1,11");
    EXPECT_THAT(std::span(roster.m_CurDeckCharUniqueIndex20).first(4), testing::ElementsAre(11, -1, 12, -1));
}

TEST_F(Login, TheHighestStagesLeaveRoomForANextOne) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    LogIn(
        {.m_NickName = "Ada", .m_ClanIndex = -1, .m_MaxClearNormalStage = kLargest, .m_MaxClearEliteStage = kLargest});
    // Code that adds 1 to find the next stage would overflow from the largest int, so the stored
    // index stops one below it.
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex, kLargest - 1);
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_iMaxClearEliteStageIndex, kLargest - 1);
}

TEST_F(Login, TheLargestCountsDoNotWrapAround) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    LogIn({.m_NickName = "Ada",
           .m_ClanIndex = -1,
           .m_Achievements = WireText(std::vector(26, kLargest)),
           .m_AddInnSlot = kLargest});
    // Both totals are sums that would exceed an int, and they stop at the largest value instead of
    // turning negative.
    EXPECT_EQ(InnCapacity(), kLargest);
    EXPECT_EQ(Main::m_AchievementListWindow->m_LobbyNoticeCnt, kLargest);
}

TEST_F(Login, ANewerServerAsksForAnUpdate) {
    LogIn({.m_NickName = "Ada", .m_ClanIndex = -1, .m_LowestClientVersion = "7.91"});
    EXPECT_TRUE(Main::m_MustUpdate);
    EXPECT_TRUE(Shows("A new version is out"));
}

/// Carries the client's requests through the game's own HTTP port, until it sends no more.
void Relay(TestClient& client) {
    CurlHttp http;
    // The count is read anew in each round, because playing on may make the client send another
    // request.
    for (size_t post = 0; post < client.PostCount(); ++post) {
        const FakePorts::Posted posted = client.m_Ports.m_Posts[post];
        // Posts answered by an earlier call are passed over, so Relay can be called again for the
        // same client without sending anything twice.
        if (posted.m_Transfer->m_Done) continue;
        const auto transfer = http.Post(posted.m_Url, posted.m_Form);
        http.Wait(CurlHttp::kTimeLimit);
        *posted.m_Transfer = *transfer;
        // Gives the client time to read the reply and to send what follows from it.
        client.Play(0.5f);
    }
}

void SignInAsGuest(TestClient& client) {
    client.Click(kGuest);
    client.Click(kSixthServer);
    Relay(client);
}

TEST(SeparateServer, KeepsANamedAccountAndItsAbsenceLeadsBackToTheSignInChoice) {
    // Declared first and so destroyed last: both servers keep their data here, and the second has
    // to find what the first one saved.
    const TempFolder folder;
    {
        const ServerProcess server(folder.Path());
        TestClient client(server.ClientSettings());
        SignInAsGuest(client);
        Main::m_PHPServerLayer->Start(Main::m_PHPServerLayer->REQ_CreateNickName("용사", ""));
        // The block ends after this, which closes the client and its server. The name can reach
        // the next client only through the folder.
        Relay(client);
    }
    ServerProcess server(folder.Path());
    {
        TestClient client(server.ClientSettings());
        SignInAsGuest(client);
        EXPECT_EQ(Main::m_UserData->m_UserInfo.m_NickName, "용사");
        EXPECT_EQ(Main::m_CharacterManager->GetCurSelectedCharString(), "1,2,3,4");
    }
    // The folder and the address stay the same, but nobody answers, so the sign-in below has to
    // fail.
    server.Kill();
    TestClient client(server.ClientSettings());
    SignInAsGuest(client);
    EXPECT_TRUE(Login::IsShown(kGuest));
    EXPECT_EQ(Main::m_UserData->iLoginKey, -1);
    EXPECT_FALSE(Main::m_PHPServerLayer->isSending());
}

}  // namespace
}  // namespace crownlane
