/*
 * Checks that a hideout's holder is paid once for each battle he held, however rarely his world is
 * asked for anything. A Holder takes a hideout in its constructor, and the tests then move its
 * clock and send map requests, which settle the battles that have passed. Several tests compare a
 * world left alone for the whole time with one that settles after every battle; both must agree on
 * owners and rewards. The last tests cover where settling begins in a fresh world and in one whose
 * stored record is damaged.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/server/SiegeFixture.h"

namespace crownlane::server {
namespace {

// One parameter set per kind of hideout, so the same tests run on both.
struct HideoutKind {
    const char* m_Name;
    bool m_ForClans;
    /// The letters that one battle held brings the player: the rubies, and the gold at the clan hideouts.
    size_t m_LettersPerBattle;
    /// A hideout that the seeded entrants rarely reach.
    int m_Remote;
};
void PrintTo(const HideoutKind& kind, std::ostream* out) { *out << kind.m_Name; }

/// A veteran who takes the lowest hideout of a kind in the coming battle, and then leaves the game alone.
class Holder {
public:
    Holder(const HideoutKind& kind, int target) : m_Kind(kind), m_Target(target) {
        m_Server.Arrange([&](Call& call) {
            const Clan& clan = *call.world.ClanOf(call.account.m_Identity.m_ID);
            m_Clan = clan.m_Index;
            m_Code = clan.m_SecurityCode;
            // Far more than the prices need, so that neither registering nor starting can fail for
            // lack of gold.
            call.account.m_Balances[static_cast<int>(Currency::Gold)] = 1'000'000'000;
        });
        // Goes to a minute into the next cycle's registration: 100 seconds into a cycle, this is
        // kCycle - 40 seconds ahead.
        Advance(kCycle - Now() % kCycle + 60);
        Send(m_Kind.m_ForClans ? "regazitattack" : "regprivateazitattack",
             {{"AttackAzitIndex", m_Target}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}});
        Advance(SiegeBattleAt(kSchedule, Now()).m_Start - Now() + 5);
        const ReplyRow start = Send(m_Kind.m_ForClans ? "startazit" : "startprivateazit",
                                    {{"StageStartCnt", m_Server.Me().m_Progress.m_StageStartCount},
                                     {"AttackAzitIndex", m_Target},
                                     {"ClanIndex", m_Clan}})
                                   .Row();
        // The attack that takes it lasts a while: the server takes no more than the party could deal meanwhile.
        Advance(60);
        const ReplyRow end = Send(m_Kind.m_ForClans ? "endazit" : "endprivateazit", {{"StageStartCnt", start.Int(1)},
                                                                                     {"ClanIndex", m_Clan},
                                                                                     {"AttackPoint", start.Long(3)},
                                                                                     {"CurBossHP", "0"}})
                                 .Row();
        // The clock now stands 65 seconds into the battle that he won, so that battle is not over
        // and nothing has been paid for it.
        EXPECT_EQ(end.Int(5), 1) << "taken";
    }

    Moment Now() const { return ToLong(m_Server.m_Clock.Now()); }
    void Advance(Moment seconds) { m_Server.m_Clock.Advance(static_cast<double>(seconds)); }
    ReplyPacket Send(const char* command, TestServer::Keys keys) { return m_Server.Send(command, keys); }
    /// Any command settles the sieges; the map also tells who holds the hideout.
    int HolderNow() {
        const char* map = m_Kind.m_ForClans ? "getazittableinfo" : "getprivateazittableinfo";
        // Row 0 describes the map itself, so hideout 6 is in row 7. Column 1 is the owner, in the
        // same terms as Own: a clan's index or a player's ID.
        return Rows(Send(map, {{"ClanIndex", m_Clan}}))[static_cast<size_t>(m_Target) + 1].Int(1);
    }
    int Own() const { return m_Kind.m_ForClans ? m_Clan : m_Server.m_UserID; }
    size_t Letters() { return m_Server.Me().m_Mails.size(); }
    /// What the letters bring, whenever they came.
    std::vector<std::pair<std::string, int>> Rewards() {
        std::vector<std::pair<std::string, int>> rewards;
        // Only kind and amount are compared, as IDs and arrival times may differ between a world
        // settled late and one settled each time.
        for (const Mail& mail : m_Server.Me().m_Mails) rewards.emplace_back(mail.m_Kind, mail.m_Amount);
        return rewards;
    }

    HideoutKind m_Kind;
    TestServer m_Server{TestServer::kVeteran};
    int m_Clan = -1;
    int m_Code = 0;
    int m_Target = 0;
};

class SiegePayments : public testing::TestWithParam<HideoutKind> {};

TEST_P(SiegePayments, EveryBattleHeldIsPaidOnceHoweverLateTheNextCommandComes) {
    constexpr int kBattles = 5;
    Holder away(GetParam(), GetParam().m_Remote);
    Holder daily(GetParam(), GetParam().m_Remote);
    const size_t letters = away.Letters();
    ASSERT_EQ(daily.Letters(), letters);
    // Five cycles on, the clock is again 65 seconds into a battle, and the one he won and the four
    // after it are over. That makes 10 letters at a clan hideout and 5 at a private one.
    away.Advance(Moment{kBattles} * kCycle);
    for (int battle = 0; battle < kBattles; ++battle) {
        daily.Advance(kCycle);
        daily.HolderNow();
    }
    // The map request must come before the letters are counted, because it is what settles the
    // five battles.
    ASSERT_EQ(away.HolderNow(), away.Own()) << "no seeded entrant took it meanwhile";
    EXPECT_EQ(away.Letters(), letters + kBattles * GetParam().m_LettersPerBattle) << "one for each battle held";
    EXPECT_EQ(away.Rewards(), daily.Rewards()) << "as if he had looked after every battle";

    // What has been settled must be stored along with the letters, or the restarted world would
    // pay the same battles again.
    away.m_Server.Restart();
    away.HolderNow();
    EXPECT_EQ(away.Letters(), letters + kBattles * GetParam().m_LettersPerBattle) << "none twice, after a restart too";
}

TEST_P(SiegePayments, TheHolderOfEachBattleIsTheOneTheWorldHadThen) {
    // Over two days the seeded entrants take the hideout: the holder is paid for the battles before, as the world
    // that settled after every battle pays him, and the owners of both worlds agree.
    constexpr int kBattles = 48;
    // Hideout 0 is one that the seeded entrants do reach, unlike the remote ones, so the owner
    // changes somewhere within these battles.
    Holder away(GetParam(), 0);
    Holder daily(GetParam(), 0);
    const size_t letters = away.Letters();
    away.Advance(Moment{kBattles} * kCycle);
    for (int battle = 0; battle < kBattles; ++battle) {
        daily.Advance(kCycle);
        daily.HolderNow();
    }
    ASSERT_NE(daily.HolderNow(), daily.Own()) << "taken meanwhile";
    EXPECT_EQ(away.HolderNow(), daily.HolderNow());
    EXPECT_GT(away.Letters(), letters) << "held for a while";
    EXPECT_EQ(away.Rewards(), daily.Rewards());
}

TEST_P(SiegePayments, AWorldLeftAloneForMonthsSettlesTwoWeeksAtMost) {
    Holder away(GetParam(), GetParam().m_Remote);
    const size_t letters = away.Letters();
    // At one battle an hour this is 2160 battles, of which the last 14 * 24 = 336 are paid: 672
    // letters for a clan hideout and 336 for a private one.
    away.Advance(Moment{90} * 24 * 3600);
    // Measured on the real clock and not on the server's, as the limit is on the time that
    // settling takes.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(away.HolderNow(), away.Own());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(away.Letters(), letters + 14 * 24 * GetParam().m_LettersPerBattle) << "the last two weeks' battles";
    // One more cycle must bring exactly one more battle's letters, which shows that the long gap
    // was closed and is not settled again.
    away.Advance(kCycle);
    away.HolderNow();
    EXPECT_EQ(away.Letters(), letters + (14 * 24 + 1) * GetParam().m_LettersPerBattle) << "then battle by battle";
}

INSTANTIATE_TEST_SUITE_P(Hideouts, SiegePayments,
                         testing::Values(HideoutKind{"clans", true, 2, 6}, HideoutKind{"private", false, 1, 3}),
                         [](const auto& info) { return std::string(info.param.m_Name); });

/// The last clan hideout battle that the player's world has settled.
int SettledBattle(TestServer& server) {
    int settled = -1;
    server.Arrange(
        [&](Call& call) { settled = call.world.Record().m_SettledPeriods.at(static_cast<int>(BattleMode::kAzit)); });
    return settled;
}

TEST(SiegeStore, AFreshWorldFarInTheClockSettlesOnlyTheBattleJustOver) {
    const auto started = std::chrono::steady_clock::now();
    TestServer server{TestServer::kVeteran};
    server.Send("getazittableinfo", {{"ClanIndex", -1}});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The running cycle's battle is not over, so in cycle 500 the last settled one is 499. Battles
    // are numbered from the clock's zero, and settling each of them would take far longer than the
    // limit above.
    EXPECT_EQ(SettledBattle(server), SiegeBattleAt(kSchedule, ToLong(server.m_Clock.Now())).m_Index - 1);
}

TEST(SiegeStore, ADamagedWorldRecordStartsAfresh) {
    TestServer server{TestServer::kVeteran};
    // The server lets go of the store before the file is changed from outside, so it can't write
    // its own record over the damage.
    server.m_Backend.reset();
    // The text lacks its closing brace and so is no valid JSON. Without a WHERE the statement
    // changes every world in the table.
    SQLite::Database((server.m_Folder.Path() / "store" / "accounts.sqlite").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE worlds SET document = '{\"SettledPeriods\": 5'");
    // Three cycles pass while the record is unreadable. The new one begins at the battle just over
    // and has no memory of the earlier ones.
    server.m_Clock.Advance(kCycle * 3.0);
    server.Restart();
    server.Login();
    EXPECT_TRUE(server.Send("getazittableinfo", {{"ClanIndex", -1}}).IsOk());
    EXPECT_EQ(SettledBattle(server), SiegeBattleAt(kSchedule, ToLong(server.m_Clock.Now())).m_Index - 1);
}

}  // namespace
}  // namespace crownlane::server
