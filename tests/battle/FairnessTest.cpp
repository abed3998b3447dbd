#include "tables/data/LevelRules.h"
#include "tables/data/LobbyRules.h"
#include "tests/battle/Campaign.h"
#include "tests/support/TestServer.h"

namespace crownlane {
namespace {

constexpr double kTwoHours = 2 * 60 * 60;
/// For the result, the lobby and a few taps between two fights.
constexpr double kPauseSeconds = 15;
constexpr int kStoneKinds = 5;

/// A new account on the real server, whose fights are played out on auto by the real battle.
class NewPlayer : public testing::Test, protected Campaign {
protected:
    int NextFloor() { return m_Server.Me().m_Progress.m_MaxClearNormalStage + 1; }

    void Pass(double seconds) {
        m_Seconds += seconds;
        m_Server.m_Clock.Advance(seconds);
        m_Server.Send("gettimeticket");
    }

    /// Whether it was won. Without tickets the player waits for the next one.
    bool Fight(int floor) {
        const ReplyPacket start =
            m_Server.Send("startstage", {{"StageIndex", floor}, {"isEliteNormalDungeon", 0}, {"isEliteDungeon", 0}});
        if (!start.IsOk()) {
            Pass(kFreeTicketSeconds);
            return false;
        }
        const ReplyRow row = start.Row();
        const ServerStageStartInfo granted{row.Ints(3), row.Int(4), row.Int(5)};
        FieldParty();
        Open(Floor(floor));
        m_Battle.SetServerStageStartInfo(granted);
        Pass(PlayUntil(GAMEROOMSTATE::SHOWLEVELUP) + kPauseSeconds);

        const ServerStageStartInfo& earned = Won() ? granted : m_Battle.m_ClientStageStartInfo;
        const ReplyPacket end = m_Server.Send("stageclear", {{"StageStartCnt", row.Int(1)},
                                                             {"StageIndex", floor},
                                                             {"isClear", Won()},
                                                             {"DropCoinCnt", earned.m_DropCoinCnt},
                                                             {"ExpValue", earned.m_ExpValue},
                                                             {"ItemDropCnt", earned.m_ItemDropCnt}});
        EXPECT_TRUE(end.IsOk());
        return Won();
    }

    /// Spends every stone that it can pay for. A better hero takes the place of its class, and the spare one is fed to
    /// the weakest, or else sold.
    void SummonAndFeed() {
        for (int stone = 0; stone < kStoneKinds; ++stone) {
            for (ReplyPacket reply; (reply = m_Server.Send("instantsummon", {{"SummonGrade", stone}})).IsOk();) {
                const server::Account me = m_Server.Me();
                std::array party = me.m_Decks.m_Party;
                int spare = reply.Row().Int(2);
                const server::Hero& newcomer = me.m_Heroes.at(spare);
                // The starters stand in the order of their classes.
                int& rival = party.at(static_cast<size_t>(m_Tables.Find_CHT_Table(newcomer.m_CharIndex)->m_ArmyType));
                if (newcomer.m_Grade > me.m_Heroes.at(rival).m_Grade) std::swap(rival, spare);
                const ReplyPacket saved = m_Server.Send(
                    "setselectedchar",
                    {{"ChangeSelectedCharString", party}, {"CurBattleRating", 1}, {"iSelectedPetIndex", -1}});
                EXPECT_TRUE(saved.IsOk());

                const int weakest = std::ranges::min(party, {}, [&me](int hero) { return me.m_Heroes.at(hero).m_Exp; });
                const bool fed =
                    m_Server
                        .Send("enchantchar", {{"TargetCharUniqueIndex", weakest}, {"ResourceCharUniqueIndex", spare}})
                        .IsOk();
                m_Feedings += fed;
                if (!fed) m_Server.Send("sellchar", {{"ResourceCharUniqueIndex", spare}});
                Pass(kPauseSeconds);
            }
        }
    }

    void FieldParty() {
        const server::Account me = m_Server.Me();
        Main::m_UserData->m_EquipHaveStateServerData = WireText(me.m_Belongings.m_Equipment);
        for (int place = 0; place < kPartySize; ++place) {
            const server::Hero& hero = me.m_Heroes.at(me.m_Decks.m_Party[place]);
            Main::m_CharacterManager->m_MYChars[place] =
                std::make_shared<CharInvenData>(CharInvenData{.m_CharIndex = hero.m_CharIndex,
                                                              .m_CurExp = hero.m_Exp,
                                                              .pCHT = m_Tables.Find_CHT_Table(hero.m_CharIndex)});
        }
    }

    server::TestServer m_Server;
    double m_Seconds = 0;
    int m_Feedings = 0;
};

TEST_F(NewPlayer, ClearsTheFirstAreaAtOnceAndThreeWithinTwoHours) {
    for (int floor = 0; floor < kStagesPerArea; ++floor) ASSERT_TRUE(Fight(floor)) << floor;

    while (NextFloor() < 3 * kStagesPerArea && m_Seconds < kTwoHours) {
        SummonAndFeed();
        if (!Fight(NextFloor())) Fight(NextFloor() - 1);
    }
    EXPECT_EQ(NextFloor(), 3 * kStagesPerArea);
    EXPECT_LT(m_Seconds, kTwoHours);
    EXPECT_GT(m_Feedings, 0);
    RecordProperty("Minutes", static_cast<int>(m_Seconds / 60));
}

TEST_F(NewPlayer, CannotBeatTheTenthAreaWithTheStarters) {
    Recruit(MaxLevelOfGrade(m_Tables.Find_CHT_Table(0)->m_DefaultGrade));
    for (int attempt = 0; attempt < 10; ++attempt) {
        Open(Floor(9 * kStagesPerArea + kBossStage));
        PlayUntil(GAMEROOMSTATE::SHOWLEVELUP);
        EXPECT_FALSE(Won());
    }
}

}  // namespace
}  // namespace crownlane
