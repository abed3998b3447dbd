#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/widgets/Label.h"
#include "frame/RewardTextManager.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tests/support/TestClient.h"

namespace crownlane {
namespace {

/// What a bare "0" raises: the floating texts, in the order they rose.
struct FailureTexts : testing::Test, TestClient {
    std::vector<std::string> Raised() {
        std::vector<std::string> texts;
        for (const RewardText* text : GetScene().Root().AllBelow<RewardText>()) {
            if (text->m_Enable) texts.push_back(text->GetNode().FindBelow<Label>()->Text());
        }
        return texts;
    }

    std::vector<std::string> AnswerFailure(ServerConnection& connection, const std::string& command) {
        Main::m_RewardTextManager->Clear();
        Main::m_UserData->Start(connection.Send(command));
        Play(0.1f);
        AnswerLast(command + "?0&");
        Play(0.1f);
        return Raised();
    }
};

using Texts = std::vector<std::string>;
const Texts kEmpty{""};
const Texts kFail{"fail"};
const Texts kNothing{};

/// The replies whose "0" shows something else than one empty floating text.
const std::map<std::string, Texts> kOwnFailureTexts{
    // The names, the language, the ranking, the achievements, the day's quests and the event code say "fail".
    {"changelanguage", kFail},
    {"changenickname", kFail},
    {"createnickname", kFail},
    {"geteventruby", kFail},
    {"getachievementreward", kFail},
    {"getdayqueststate", kFail},
    {"score", kFail},
    {"summitAchive", kFail},
    // Purchases and the ends of battles name themselves and the code.
    {"buygold", {"RES_BuyGold 0"}},
    {"buyticket", {"RES_BuyTicket 0"}},
    {"buysummonstone", {"RES_BuySummonStone 0"}},
    {"buymitbox", {"RES_buymitbox 0"}},
    {"buypotion", {"RES_Potion0"}},
    {"buyguildpotion", {"RES_Potion0"}},
    {"buyguildweapon", {"RES_Potion0"}},
    {"expandinn", {"RES_ExpandInn 0"}},
    {"stageclear", {"RES_StageClear 0"}},
    {"daydungeonclear", {"RES_DayDungeonClear 0"}},
    {"endlogbridge", {"RES_endlogbridge 0"}},
    {"endpvp", {"RES_EndPVP 0"}},
    // The sign-in decides for itself; the rest fail without a word.
    {"login", kNothing},
    {"otheruserinfo", kNothing},
    {"eliteclearreward", kNothing},
    {"setmasterchar", kNothing},
    {"setcharlock", kNothing},
    {"setcharstore", kNothing},
    {"skilllevelup", kNothing},
    {"passiveopen", kNothing},
    {"passivereset", kNothing},
    {"passiverubyreset", kNothing},
};

TEST_F(FailureTexts, EveryHandlerShowsWhatItsRefusalSays) {
    std::set<std::string> handled;
    for (ServerConnection* connection : {static_cast<ServerConnection*>(Main::m_PHPServerLayer),
                                         static_cast<ServerConnection*>(Main::m_PHPServerBattle),
                                         static_cast<ServerConnection*>(Main::m_PHPServer5WinBattle)}) {
        for (const std::string& command : connection->HandledCommands()) {
            handled.insert(command);
            const auto own = kOwnFailureTexts.find(command);
            EXPECT_EQ(AnswerFailure(*connection, command), own == kOwnFailureTexts.end() ? kEmpty : own->second)
                << command;
        }
    }
    // Every reply of the game has its handler by now, the table's exceptions too.
    EXPECT_GT(handled.size(), 150u);
    for (const auto& [command, texts] : kOwnFailureTexts) EXPECT_TRUE(handled.contains(command)) << command;
}

}  // namespace
}  // namespace crownlane
