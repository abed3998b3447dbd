/*
 * Plays the wars between the worlds through a TestServer: clans fight for thrones at one address,
 * single players for the cells of a board at another, while fees and rewards go through the game
 * server. A fight has a fixed order: register in the registration period, pay the fee, wait for
 * the battle, then start, report and end; rewards for a whole world come only after the battle.
 * The ServerWars fixture wraps these steps and moves the clock. Its tests follow honest fights,
 * the seeded entrants, two worlds sharing one board, the choice of the board's winner, and forged
 * requests that must change neither the account nor the wars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "base/Numbers.h"
#include "protocol/RequestPacket.h"
#include "server/core/Clan.h"
#include "server/modes/ServerWar.h"
#include "tests/server/BossReportCases.h"
#include "tests/support/SiegeDamage.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

// The tests reckon battle times from this default schedule, so they hold only while the server
// runs on the same one.
constexpr SiegeSchedule kSchedule;
// A cycle opens with the registration and closes with the battle, so advancing by it lands at the
// same point of the next cycle.
constexpr int kCycle = kSchedule.m_RegisterSeconds + kSchedule.m_BattleSeconds;
/// How long an attack that fells a boss lasts: the server takes no more than the party could deal meanwhile.
constexpr int kFightSeconds = 30;

// In the war replies the first row is a header. Thrones, cells and entrants follow from row 1,
// which is why the tests read throne or cell n at n + 1.
std::vector<ReplyRow> Rows(const ReplyPacket& reply) {
    std::vector<ReplyRow> rows;
    reply.ForEachRow([&](const ReplyRow& row) { rows.push_back(row); });
    return rows;
}

/// The veteran, co-master of a seeded clan of the first world; the clock starts in a registration period.
class ServerWars : public testing::Test {
protected:
    void SetUp() override {
        // Lands 60 seconds into the next cycle whatever the clock showed. At 100 seconds into a
        // cycle it advances by kCycle - 40, which leaves a remainder of 60.
        m_Server.m_Clock.Advance(static_cast<double>(kCycle - Now() % kCycle + 60));
        m_Server.Arrange([&](Call& call) {
            const Clan& clan = *call.world.ClanOf(call.account.m_Identity.m_ID);
            m_Clan = clan.m_Index;
            m_Code = clan.m_SecurityCode;
        });
    }

    Moment Now() const { return ToLong(m_Server.m_Clock.Now()); }
    // To be called during the registration, when SiegeBattleAt names the battle still to come.
    // Within a battle its start lies in the past, and the step could turn negative: 100 seconds
    // in, it would be -95.
    void ToBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_Start - Now() + 5));
    }
    // Five seconds past the end is already the next registration, so SiegeBattleAt names the
    // following battle from here on. The tests that claim a reward afterwards send the index plus
    // one for this reason.
    void PastBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_End - Now() + 5));
    }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    // Hands out a copy, so that a state taken before a command can be compared with the one after
    // it.
    Wars SharedWars() {
        Wars wars;
        m_Server.Arrange([&](Call& call) { wars = call.realm->SharedWars(); });
        return wars;
    }

    // Thrones and board share their command names; only the address tells them apart.
    // "regazitattack" sent here registers a clan, and through Board it registers a player.
    ReplyPacket Clans(const std::string& command, TestServer::Keys keys) {
        return m_Server.Send(command, keys, kBattleAddress);
    }
    ReplyPacket Board(const std::string& command, TestServer::Keys keys) {
        return m_Server.Send(command, keys, kFiveWinAddress);
    }
    // The member count and both names are false on purpose. The server has to fill the clan's row
    // from its own records, which the first test checks.
    ReplyPacket RegisterClan(int throne) {
        return Clans("regazitattack", {{"AttackAzitIndex", throne},
                                       {"ClanIndex", m_Clan},
                                       {"ClanSecurityCode", m_Code},
                                       {"ServerIndex", 0},
                                       {"MemberCnt", 99},
                                       {"UserNickName", "forged"},
                                       {"ClanName", "forged"}});
    }
    ReplyPacket StartClan(int throne) {
        return Clans(
            "startazit",
            {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", throne}, {"ClanIndex", m_Clan}, {"ServerIndex", 0}});
    }
    ReplyPacket ReportClan(std::int64_t damage) {
        return Clans(
            "reportreducehp",
            {{"ClanIndex", m_Clan}, {"ServerIndex", 0}, {"LastMessageTime", 0}, {"reportAttackPoint", damage}});
    }
    // The hit points sent here are false too: the first test gets 0 left in the reply, not 12.5.
    ReplyPacket EndClan(std::int64_t damage) {
        return Clans("endazit", {{"StageStartCnt", StartCount()},
                                 {"ClanIndex", m_Clan},
                                 {"ServerIndex", 0},
                                 {"AttackPoint", damage},
                                 {"CurBossHP", "12.5"}});
    }
    // As with the clan, the nickname is forged, and the cell's detail must show the one stored in
    // the account.
    ReplyPacket RegisterCell(int cell) {
        return Board("regazitattack", {{"AttackAzitIndex", cell},
                                       {"UserIndex", m_Server.m_UserID},
                                       {"ServerIndex", 0},
                                       {"UserNickName", "forged"}});
    }
    ReplyPacket StartCell(int cell) {
        return Board("startazit", {{"StageStartCnt", StartCount()},
                                   {"AttackAzitIndex", cell},
                                   {"UserIndex", m_Server.m_UserID},
                                   {"ServerIndex", 0}});
    }
    ReplyPacket EndCell(std::int64_t damage) {
        return Board("endazit", {{"StageStartCnt", StartCount()},
                                 {"UserIndex", m_Server.m_UserID},
                                 {"ServerIndex", 0},
                                 {"AttackPoint", damage},
                                 {"CurBossHP", "0"}});
    }

    /// Whether the command gets that result and leaves the account and the wars as they were.
    bool Refuses(int address, const std::string& command, const std::vector<TestServer::Key>& keys,
                 const std::string& result) {
        const Account before = m_Server.Me();
        const Wars wars = SharedWars();
        // The player's real id and login key frame the given keys, so a refusal comes from those
        // keys and not from a failed sign-in.
        RequestPacket request;
        request.Add(RequestKey::kCommand, command).Add(RequestKey::kUserID, m_Server.m_UserID);
        for (const TestServer::Key& key : keys) request.Add(key.m_Name, key.m_Value);
        request.Add(RequestKey::kLoginUserID, m_Server.m_UserID).Add(RequestKey::kLoginKey, m_Server.m_LoginKey);
        const ReplyPacket reply = m_Server.m_Backend->Answer(address, request);
        Account after = m_Server.Me();
        // Left out of the comparison: even a refused command may move this tally. Everything else
        // in the account must be equal.
        after.m_Rewards.m_AchievementTally = before.m_Rewards.m_AchievementTally;
        EXPECT_EQ(reply.m_Result, result);
        // The result alone is not enough. A command may answer with the expected code and still
        // have changed something, so account and wars are compared as well.
        return reply.m_Result == result && after == before && SharedWars() == wars;
    }

    /// A fight for the bronze throne, or for the board's first cell.
    BossFightSteps Steps(bool forThrone) {
        // Steps brings the fight up to the battle and returns three calls: start, report, and what
        // others see of the hit points left. They keep forThrone and cell by value because they
        // are used after this method has returned.
        const auto report = [this, forThrone](std::int64_t damage) {
            if (forThrone) return ReportClan(damage);
            return Board("reportreducehp", {{"UserIndex", m_Server.m_UserID},
                                            {"ServerIndex", 0},
                                            {"LastMessageTime", 0},
                                            {"reportAttackPoint", damage}});
        };
        int cell = 0;
        if (!forThrone) {
            // Field 1 of a cell's row is the owner's world, -1 when free. If rows 1 and 2 are held
            // and row 3 is free, the loop stops at cell 2. It needs at least one free cell, as it
            // has no other end.
            const std::vector<ReplyRow> board =
                Rows(Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}));
            while (board[cell + 1].Int(1) >= 0) ++cell;
        }
        // Registration, fee and battle must come in this order: a fee without a registration is
        // refused, and so is a start that is unpaid or outside the battle.
        EXPECT_TRUE((forThrone ? RegisterClan(0) : RegisterCell(cell)).IsOk());
        EXPECT_TRUE(m_Server.Send(forThrone ? "comsumeserverbattleregruby" : "comsumeserver5winbattleregruby").IsOk());
        ToBattle();
        // A registered entrant's row: its clan, or the player, second, its hit points left eighth or fourth, and
        // its world last.
        const auto seen = [this, forThrone, cell] {
            // Another player asks, so the figure is the one the server shows to everybody and not
            // only to the fighter.
            const std::vector<ReplyRow> rows = Rows(
                m_Server.SendAs("watcher", "getazitinfo", {{"ServerIndex", 0}, {"AzitIndex", forThrone ? 0 : cell}},
                                forThrone ? kBattleAddress : kFiveWinAddress));
            const int entrant = forThrone ? m_Clan : m_Server.m_UserID;
            // The entrant's number alone does not identify a row, since entrants of several worlds
            // share the list; the world has to match too.
            const size_t world = forThrone ? 10 : 5;
            for (size_t row = 1; row < rows.size(); ++row) {
                if (rows[row].Int(1) == entrant && rows[row].Int(world) == 0) return rows[row].Long(forThrone ? 7 : 3);
            }
            // Lets the calling check go on after the failure with a value no boss can have. The
            // type is spelled out because both returns of the lambda must agree.
            ADD_FAILURE() << "the entrant is not listed";
            return std::int64_t{-1};
        };
        return {[this, forThrone, cell] { return forThrone ? StartClan(0) : StartCell(cell); }, report, seen};
    }

    TestServer m_Server{TestServer::kVeteran};
    int m_Clan = -1;
    int m_Code = 0;
};

TEST_F(ServerWars, AClanRegistersPaysFightsAndTakesTheBronzeThrone) {
    const std::int64_t rubies = m_Server.Me().Rubies();
    ASSERT_TRUE(RegisterClan(0).IsOk());
    EXPECT_EQ(m_Server.Me().Rubies(), rubies) << "the fee comes from the game server";
    // The war address only registers. The 300 rubies leave the account with this separate command
    // to the game server, which works once for a registration.
    EXPECT_EQ(m_Server.Send("comsumeserverbattleregruby").Row().Long(1), rubies - 300);
    EXPECT_EQ(m_Server.Send("comsumeserverbattleregruby").m_Result, "0") << "once";
    const std::vector<ReplyRow> detail = Rows(Clans("getazitinfo", {{"AzitIndex", 0}, {"ServerIndex", 0}}));
    ASSERT_GE(detail.size(), 2u);
    EXPECT_EQ(detail[0].Size(), 9u);
    // The size tells an entrant's row of 11 fields from the header of 9, and field 10 tells the
    // clan from one of another world with the same index.
    const auto own = std::ranges::find_if(
        detail, [&](const ReplyRow& row) { return row.Size() == 11 && row.Int(1) == m_Clan && row.Int(10) == 0; });
    ASSERT_NE(own, detail.end()) << "the clan's row names its world last";
    m_Server.Arrange([&](Call& call) {
        const Clan& clan = *call.world.FindClan(m_Clan);
        EXPECT_EQ(own->Text(2), clan.m_Name) << "from the records, not the request";
        EXPECT_EQ(own->Int(6), static_cast<int>(clan.m_Members.size()));
    });

    ToBattle();
    const int count = StartCount();
    const ReplyRow start = StartClan(0).Row();
    const std::int64_t whole = start.Long(1);
    EXPECT_EQ(whole, m_Server.Tables().Find_SBT_Table(0)->m_MaxHP);
    EXPECT_EQ(StartCount(), count) << "these starts are not counted";
    const ReplyRow report = ReportClan(1000).Row();
    // At most, not exactly: the clan's seeded members strike the same boss, so more than the
    // reported 1000 may be gone.
    EXPECT_LE(report.Long(1), whole - 1000);
    m_Server.m_Clock.Advance(kFightSeconds);
    // Claims twice the boss's hit points. Field 1 is what is left, field 2 the full amount, field
    // 4 whether this attack took the throne, and field 5 the damage counted. For a boss of 1000, a
    // claim of 2000 would count for 1000 at most.
    const ReplyRow end = EndClan(whole * 2).Row();
    EXPECT_EQ(end.Size(), 6u);
    EXPECT_EQ(end.Long(1), 0);
    EXPECT_EQ(end.Long(2), whole);
    EXPECT_EQ(end.Int(3), 0);
    EXPECT_EQ(end.Int(4), 1);
    EXPECT_LE(end.Long(5), whole) << "a report above the boss's hit points is cut";
    EXPECT_EQ(StartCount(), count);

    const ReplyRow owner = Rows(Clans("getazittableinfo", {{"ClanIndex", m_Clan}, {"ServerIndex", 0}}))[1];
    EXPECT_EQ(owner.Int(0), 0);
    EXPECT_EQ(owner.Int(1), 0) << "the owner's world comes before the clan";
    EXPECT_EQ(owner.Int(2), m_Clan);

    const size_t mails = m_Server.Me().m_Mails.size();
    // The conqueror's reward can be claimed while the battle still runs, unlike the reward of the
    // whole world further down. It arrives as a mail and not as a balance.
    const TestServer::Keys reward{{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ServerIndex", 0}};
    ASSERT_TRUE(m_Server.Send("getserverbattlereward", reward).IsOk());
    EXPECT_TRUE(m_Server.Refuses("getserverbattlereward", reward)) << "once";
    ASSERT_EQ(m_Server.Me().m_Mails.size(), mails + 1);
    EXPECT_EQ(m_Server.Me().m_Mails.back().m_Amount, 3000);
    EXPECT_EQ(m_Server.Me().m_Mails.back().m_From, "Admin");

    // The client's figure of 1 is ignored: the member is credited with the damage that the end of
    // the fight counted. The notice is used up by this, so a second one finds no end to settle.
    ASSERT_TRUE(m_Server.Send("endserverbattle", {{"AttackPoint", 1}}).IsOk());
    EXPECT_TRUE(m_Server.Refuses("endserverbattle", {{"AttackPoint", 1}})) << "once per end";
    m_Server.Arrange([&](Call& call) {
        const ClanMember& member = *call.world.FindClan(m_Clan)->Member(call.account.m_Identity.m_ID);
        EXPECT_EQ(member.m_WarPoints, end.Long(5)) << "what the server counted, not the forged figure";
        EXPECT_EQ(member.m_WarEntries, 1);
    });

    const int battle = SiegeBattleAt(kSchedule, Now()).m_Index;
    const TestServer::Keys serverReward{{"AttackAzitIndex", 0},
                                        {"ClanIndex", m_Clan},
                                        {"ServerIndex", 0},
                                        {"OwnerServerIndex", 0},
                                        {"AzitBattleUniqueIndex", battle}};
    EXPECT_TRUE(m_Server.Refuses("getserverbattleserverreward", serverReward)) << "during the battle";
    PastBattle();
    // The battle just fought was number battle, yet the claim names battle + 1, the one whose
    // registration is now open.
    const TestServer::Keys after{{"AttackAzitIndex", 0},
                                 {"ClanIndex", m_Clan},
                                 {"ServerIndex", 0},
                                 {"OwnerServerIndex", 0},
                                 {"AzitBattleUniqueIndex", battle + 1}};
    const std::int64_t before = m_Server.Me().Rubies();
    EXPECT_EQ(m_Server.Send("getserverbattleserverreward", after).Row().Long(1), before + 40);
    EXPECT_TRUE(m_Server.Refuses("getserverbattleserverreward", after)) << "once a battle";
}

TEST_F(ServerWars, TheBoardStartsHeldByManyWorldsAndAPlayerTakesACell) {
    const std::vector<ReplyRow> board =
        Rows(Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}));
    // A header and the 36 cells of a board of six by six.
    ASSERT_EQ(board.size(), 37u);
    EXPECT_EQ(board[0].Size(), 7u);
    std::set<int> servers;
    int free = -1;
    for (size_t cell = 1; cell < board.size(); ++cell) {
        EXPECT_EQ(board[cell].Int(0), static_cast<int>(cell) - 1);
        // Free cells carry -1 and are kept out of the set, so its size is the number of different
        // worlds holding a cell.
        if (board[cell].Int(1) >= 0) servers.insert(board[cell].Int(1));
        if (board[cell].Int(1) < 0 && free < 0) free = board[cell].Int(0);
    }
    EXPECT_GE(servers.size(), 3u) << "owners of several servers";
    ASSERT_GE(free, 0);

    const std::int64_t rubies = m_Server.Me().Rubies();
    ASSERT_TRUE(RegisterCell(free).IsOk());
    EXPECT_EQ(m_Server.Send("comsumeserver5winbattleregruby").Row().Long(1), rubies - 10);
    // The header describes the asking player: field 5 is the battle he registered for, here the
    // current one of field 1, and field 6 is his cell.
    const ReplyRow registered = Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}).Row();
    EXPECT_EQ(registered.Int(5), registered.Int(1));
    EXPECT_EQ(registered.Int(6), free);

    ToBattle();
    const std::int64_t whole = StartCell(free).Row().Long(1);
    EXPECT_EQ(whole, m_Server.Tables().Find_SFB_Table(free)->m_MaxHP);
    m_Server.m_Clock.Advance(kFightSeconds);
    const ReplyRow end = EndCell(whole).Row();
    EXPECT_EQ(end.Int(4), 1);
    const std::vector<ReplyRow> info = Rows(Board("getazitinfo", {{"AzitIndex", free}, {"ServerIndex", 0}}));
    EXPECT_EQ(info[0].Int(4), m_Server.m_UserID);
    EXPECT_EQ(info[0].Int(5), 0) << "the detail puts the owner's world after him";
    EXPECT_EQ(info[0].Text(6), m_Server.Me().m_NickName);
    // The header and the veteran, the only entrant for this cell.
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1].Size(), 6u);
    EXPECT_EQ(info[1].Int(1), m_Server.m_UserID);
    EXPECT_EQ(info[1].Long(3), 0);
    EXPECT_EQ(info[1].Int(5), 0);
    EXPECT_TRUE(m_Server.Send("getserver5winbattlereward", {{"AttackAzitIndex", free}, {"ServerIndex", 0}}).IsOk());
    EXPECT_EQ(m_Server.Me().m_Mails.back().m_Amount, kBoardWar.m_CellRubies);
}

TEST_F(ServerWars, SeededEntrantsOfAllWorldsFightOnTheClockTheSameWayEachTime) {
    // Lists who holds what as pairs of world and owner, thrones first and cells after them. Clan
    // and player index are both sent, so that one set of keys serves both addresses.
    const auto owners = [](TestServer& server) {
        int clan = -1;
        server.Arrange([&](Call& call) { clan = call.world.ClanOf(call.account.m_Identity.m_ID)->m_Index; });
        std::vector<std::pair<int, int>> held;
        for (const int address : {kBattleAddress, kFiveWinAddress}) {
            const std::vector<ReplyRow> rows =
                Rows(server.Send("getazittableinfo",
                                 {{"ClanIndex", clan}, {"UserIndex", server.m_UserID}, {"ServerIndex", 0}}, address));
            for (size_t row = 1; row < rows.size(); ++row) held.emplace_back(rows[row].Int(1), rows[row].Int(2));
        }
        return held;
    };
    TestServer first{TestServer::kVeteran};
    TestServer again{TestServer::kVeteran};
    // Only the first server is asked this early. The two must still agree at the end, so an
    // additional look may not change how the wars go.
    const std::vector<std::pair<int, int>> before = owners(first);
    for (TestServer* server : {&first, &again}) {
        for (int battle = 0; battle < 8; ++battle) {
            server->m_Clock.Advance(kCycle);
            owners(*server);
        }
    }
    const std::vector<std::pair<int, int>> held = owners(first);
    // Three thrones and 36 cells. The thrones come first because their address is asked first,
    // which the loop over the first three entries relies on.
    ASSERT_EQ(held.size(), 39u);
    EXPECT_EQ(owners(again), held) << "a seed repeats the worlds";
    std::set<int> thrones;
    for (int throne = 0; throne < 3; ++throne) thrones.insert(held[throne].first);
    // The set would be just -1 if all three thrones were still free; a single one taken is enough.
    EXPECT_NE(thrones, std::set<int>{-1}) << "seeded clans take thrones";
    EXPECT_NE(held, before) << "seeded players take cells";
}

// Sampled every 20 seconds of a battle: the seeded players' damage comes in attacks a minute or more apart, and the
// clan's row counts its seeded attackers as soon as anything is gone.
TEST_F(ServerWars, SeededPlayersAttackAtSeededMomentsAndAreCountedAsTheyAttack) {
    ASSERT_TRUE(RegisterClan(0).IsOk());
    ASSERT_TRUE(m_Server.Send("comsumeserverbattleregruby").IsOk());
    ToBattle();
    const Moment start = SiegeBattleAt(kSchedule, Now()).m_Start;
    // Finds an entrant's row in either kind of list. The world is the last field in both, at 10
    // for a clan and at 5 for a player, so it is counted from the end.
    const auto row = [&](int address, int target, int entrant, int server) {
        const std::vector<ReplyRow> rows =
            Rows(m_Server.Send("getazitinfo", {{"AzitIndex", target}, {"ServerIndex", 0}}, address));
        const auto found = std::ranges::find_if(rows, [&](const ReplyRow& row) {
            return row.Size() >= 6 && row.Int(1) == entrant && row.Int(row.Size() - 1) == server;
        });
        EXPECT_NE(found, rows.end()) << "no row of " << entrant;
        // Falls back to the header when the entrant is missing, so that the failure is recorded
        // without reading past the end.
        return found == rows.end() ? rows.front() : *found;
    };
    // A seeded player of the board, registered for some cell in this battle.
    int cell = 0;
    int player = -1;
    int world = -1;
    // Takes the first entrant met in any cell. Nobody has registered for a cell through the test,
    // so whoever is listed is a seeded player.
    for (; cell < kBoardSide * kBoardSide && player < 0; ++cell) {
        const std::vector<ReplyRow> rows = Rows(Board("getazitinfo", {{"AzitIndex", cell}, {"ServerIndex", 0}}));
        for (size_t i = 1; i < rows.size() && player < 0; ++i)
            std::tie(player, world) = std::pair(rows[i].Int(1), rows[i].Int(5));
    }
    ASSERT_GE(player, 0);
    // The outer loop steps once more before it sees that a player was found: one found in cell 4
    // leaves cell at 5.
    --cell;
    int members = 0;
    m_Server.Arrange([&](Call& call) { members = static_cast<int>(call.world.FindClan(m_Clan)->m_Members.size()); });

    std::int64_t clanLeft = -1;
    int attackers = 0;
    std::int64_t cellLeft = -1;
    Moment changed = start;
    // The time is read from the clock on each pass, since the step at the end of the body moves
    // it.
    for (Moment at = Now(); at < start + kSchedule.m_BattleSeconds; at = Now()) {
        const ReplyRow clan = row(kBattleAddress, 0, m_Clan, 0);
        if (clanLeft < 0) {
            EXPECT_EQ(clan.Long(7), clan.Long(8)) << "nobody attacks as the battle opens";
        }
        // Damage and attackers must appear in the same sample: hit points missing with nobody
        // counted is as wrong as an attacker counted with nothing gone.
        EXPECT_EQ(clan.Long(7) < clan.Long(8), clan.Int(9) > 0) << "damage without attackers at " << at - start;
        EXPECT_GE(clan.Int(9), attackers);
        // The veteran is a member too but does not fight here, so the count has to stay below the
        // clan's size.
        EXPECT_LT(clan.Int(9), members) << "only the seeded members attack";
        clanLeft = clan.Long(7);
        attackers = clan.Int(9);

        const std::int64_t left = row(kFiveWinAddress, cell, player, world).Long(3);
        // The first sample has nothing to compare with and is skipped. An attack may be seen up to
        // 20 seconds late and the next one at once, so two that are 60 apart are only asked to
        // show 40 between them.
        if (left != cellLeft && cellLeft >= 0) {
            EXPECT_GE(at - changed, 40) << "one player attacks a minute or more apart";
            changed = at;
        }
        cellLeft = left;
        m_Server.m_Clock.Advance(20);
    }
    EXPECT_GT(attackers, 1);
    // Compared with the table's full hit points, so the checks above cannot pass just because
    // nothing ever happened in the cell.
    EXPECT_LT(cellLeft, m_Server.Tables().Find_SFB_Table(cell)->m_MaxHP) << "the seeded player attacked";
}

// Attacks of the damage that the test SiegeBalance measures in the real battle, played against the thrones.
TEST_F(ServerWars, AVeteransClanTakesTheBronzeThroneInOneBattleAndNobodyTakesTheGoldenOne) {
    const auto holder = [&](int throne) {
        return Rows(Clans("getazittableinfo", {{"ClanIndex", m_Clan}, {"ServerIndex", 0}}))[throne + 1];
    };
    // One battle of the clan at the throne, an attack of each damage as it starts: the end rows.
    const auto battle = [&](int throne, const std::vector<std::int64_t>& damages) {
        EXPECT_TRUE(RegisterClan(throne).IsOk());
        EXPECT_TRUE(m_Server.Send("comsumeserverbattleregruby").IsOk());
        ToBattle();
        std::vector<ReplyRow> ends;
        for (const std::int64_t damage : damages) {
            EXPECT_TRUE(StartClan(throne).IsOk());
            ReportClan(damage);
            ends.push_back(EndClan(damage).Row());
        }
        PastBattle();
        return ends;
    };
    // The veteran's own end row is not asked for a conquest. His attack may leave a rest that his
    // seeded clanmates take before the battle is over, so the holder is read after it.
    const std::vector<ReplyRow> bronze = battle(0, {kNewcomerAtWarsMost, kVeteranAtThrones.m_Least});
    ASSERT_EQ(bronze.size(), 2u);
    EXPECT_EQ(bronze[0].Int(4), 0) << "a new player's attack takes nothing";
    EXPECT_EQ(holder(0).Int(1), 0);
    EXPECT_EQ(holder(0).Int(2), m_Clan) << "the veteran's, with his seeded clanmates";

    battle(2, {kVeteranAtThrones.m_Most});
    // The first pass looks right after the veteran's strongest attack, the other five each one
    // cycle later. The clan does not register again, so these show that seeded clans leave the
    // throne free as well.
    for (int battle = 0; battle < 6; ++battle) {
        EXPECT_EQ(holder(2).Int(2), -1) << "after battle " << battle;
        m_Server.m_Clock.Advance(kCycle);
    }
}

// The damage that the test SiegeBalance measures on the board, played against a free cell in one battle.
TEST_F(ServerWars, AVeteranTakesABoardCellWithinTwoAttacksAndANewPlayersAttackTakesNothing) {
    const std::vector<ReplyRow> board =
        Rows(Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}));
    int cell = 0;
    while (board[cell + 1].Int(1) >= 0) ++cell;
    const std::int64_t whole = m_Server.Tables().Find_SFB_Table(cell)->m_MaxHP;
    // The cell has as many hit points as the veteran's best measured attack, and the checks below
    // depend on that balance. With 100 hit points, a newcomer's 1 and a least attack of 60, the
    // boss would go to 99, 39 and 0.
    EXPECT_EQ(whole, kVeteranAtBoard.m_Most);
    ASSERT_TRUE(RegisterCell(cell).IsOk());
    ASSERT_TRUE(m_Server.Send("comsumeserver5winbattleregruby").IsOk());
    ToBattle();
    // Each attack is a fight of its own, with its own start and end; the damage of the earlier
    // ones stays on the cell.
    const auto attack = [&](std::int64_t damage) {
        EXPECT_TRUE(StartCell(cell).IsOk());
        m_Server.m_Clock.Advance(kFightSeconds);
        return EndCell(damage).Row();
    };
    const ReplyRow newcomer = attack(kNewcomerAtWarsMost);
    EXPECT_EQ(newcomer.Int(4), 0);
    EXPECT_EQ(newcomer.Long(1), whole - kNewcomerAtWarsMost);
    EXPECT_EQ(attack(kVeteranAtBoard.m_Least).Int(4), 0);
    const ReplyRow second = attack(kVeteranAtBoard.m_Least);
    EXPECT_EQ(second.Int(4), 1) << "the second attack takes the cell";
    EXPECT_EQ(second.Long(1), 0);
}

TEST_F(ServerWars, AFightsReportsCountForAsLongAsItsBattleRuns) {
    const std::vector<ReplyRow> board =
        Rows(Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}));
    int cell = 0;
    while (board[cell + 1].Int(1) >= 0) ++cell;
    ASSERT_TRUE(RegisterCell(cell).IsOk());
    ASSERT_TRUE(m_Server.Send("comsumeserver5winbattleregruby").IsOk());
    ToBattle();
    const std::int64_t whole = StartCell(cell).Row().Long(1);
    // Answers with the hit points left. The fight is started once above and never ended, so both
    // reports belong to the same start.
    const auto report = [&](std::int64_t damage) {
        return Board("reportreducehp", {{"UserIndex", m_Server.m_UserID},
                                        {"ServerIndex", 0},
                                        {"LastMessageTime", 0},
                                        {"reportAttackPoint", damage}})
            .Row()
            .Long(1);
    };
    // A veteran's fight for a cell lasts a quarter of an hour.
    m_Server.m_Clock.Advance(900);
    EXPECT_EQ(report(1000), whole - 1000);
    // Names the running cycle's battle by number, counted from one: with three whole cycles gone
    // it is battle 4. The clock then stands 20 seconds past its end.
    m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleOf(kSchedule, 1 + Now() / kCycle).m_End - Now() + 20));
    // The late report is still answered, with the hit points as they were; a second 1000 would
    // have left whole - 2000.
    EXPECT_EQ(report(1000), whole - 1000) << "a report after the battle";
}

/// A player of another world, signed in beside the veteran.
struct Stranger {
    ReplyPacket Send(const std::string& command, const std::vector<TestServer::Key>& keys, int address) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, command);
        // As the client sends it, the board's end names no "UserID".
        if (command != "endazit" || address != kFiveWinAddress) request.Add(RequestKey::kUserID, m_ID);
        for (const TestServer::Key& key : keys) request.Add(key.m_Name, key.m_Value);
        request.Add(RequestKey::kLoginUserID, m_ID).Add(RequestKey::kLoginKey, m_Key);
        return m_Server->m_Backend->Answer(address, request);
    }

    // Not owned: the server has to outlive the stranger.
    TestServer* m_Server;
    int m_World;
    int m_ID = 0;
    int m_Key = 0;
    // The count given at login. Send never raises it, which is enough here because starts in the
    // wars are not counted.
    int m_Starts = 0;
};

// The world's number is the address the login goes to. The sign-in id is fixed, so signing in
// again to the same world after a restart brings back the same player, with a new key if there is
// one.
Stranger SignIn(TestServer& server, int world) {
    RequestPacket request;
    request.Add(RequestKey::kCommand, "login").Add("GoogleID", "stranger");
    const LoginReply login = LoginReply::Read(server.m_Backend->Answer(world, request).Row());
    return {&server, world, std::stoi(login.m_UserID), login.m_LoginKey, login.m_StageStartCount};
}

TEST_F(ServerWars, PlayersOfTwoWorldsSeeOneBoardAndOneThroneListAfterARestart) {
    Stranger other = SignIn(m_Server, 2);
    ASSERT_TRUE(other.Send("createnickname", {{"NickName", "Mira"}, {"RecomCode", 0}}, 2).IsOk());
    // Without a stranger it is the veteran who asks. Each names his own world and id, yet both
    // must get the same cells.
    const auto board = [&](Stranger* stranger) {
        return stranger ? Rows(stranger->Send("getazittableinfo", {{"UserIndex", stranger->m_ID}, {"ServerIndex", 2}},
                                              kFiveWinAddress))
                        : Rows(Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}));
    };
    std::vector<ReplyRow> seen = board(&other);
    int cell = 0;
    while (seen[cell + 1].Int(1) >= 0) ++cell;
    other.Send("regazitattack",
               {{"AttackAzitIndex", cell}, {"UserIndex", other.m_ID}, {"ServerIndex", 2}, {"UserNickName", "x"}},
               kFiveWinAddress);
    ASSERT_TRUE(other.Send("comsumeserver5winbattleregruby", {}, 2).IsOk());
    // Both register for the same free cell, so that one of them can lose it to the other during
    // the battle.
    ASSERT_TRUE(RegisterCell(cell).IsOk());
    ASSERT_TRUE(m_Server.Send("comsumeserver5winbattleregruby").IsOk());
    // She fights with a party as strong as the veteran's.
    const Account veteran = m_Server.Me();
    // Damage is limited by what a party could deal. With a new player's own heroes the claim of
    // the whole boss in one attack could be cut, and the cell would not fall.
    m_Server.m_Backend->Act(other.m_ID, [&](Call& call) {
        call.account.m_Heroes = veteran.m_Heroes;
        call.account.m_Decks.m_Party = veteran.m_Decks.m_Party;
    });
    ToBattle();
    const std::int64_t whole = other
                                   .Send("startazit",
                                         {{"StageStartCnt", other.m_Starts},
                                          {"AttackAzitIndex", cell},
                                          {"UserIndex", other.m_ID},
                                          {"ServerIndex", 2}},
                                         kFiveWinAddress)
                                   .Row()
                                   .Long(1);
    m_Server.m_Clock.Advance(kFightSeconds);
    ASSERT_EQ(other
                  .Send("endazit",
                        {{"StageStartCnt", other.m_Starts},
                         {"UserIndex", other.m_ID},
                         {"ServerIndex", 2},
                         {"AttackPoint", whole},
                         {"CurBossHP", "0"}},
                        kFiveWinAddress)
                  .Row()
                  .Int(4),
              1);
    // The veteran has registered and paid, so only the fallen cell can stand in his way; the
    // result differs from the "4" of an unpaid start.
    EXPECT_EQ(StartCell(cell).m_Result, "3") << "the cell has fallen to another";

    const std::vector<ReplyRow> mine = board(nullptr);
    EXPECT_EQ(mine[cell + 1].Int(1), 2);
    EXPECT_EQ(mine[cell + 1].Int(2), other.m_ID);
    const std::vector<ReplyRow> list = Rows(Board("getazitinfo", {{"AzitIndex", cell}, {"ServerIndex", 0}}));
    ASSERT_EQ(list.size(), 3u) << "both of them registered";
    const std::string name = list[0].Text(6);
    EXPECT_EQ(name, "Mira") << "from her record";
    // The order of the two entrants is left open, so her world may stand in either row.
    EXPECT_TRUE(list[1].Int(5) == 2 || list[2].Int(5) == 2);

    // Read before the restart, to be compared with what the other world sees after it.
    const std::vector<ReplyRow> thrones = Rows(Clans("getazittableinfo", {{"ClanIndex", m_Clan}, {"ServerIndex", 0}}));
    m_Server.Restart();
    m_Server.Login();
    other = SignIn(m_Server, 2);
    const std::vector<ReplyRow> again = board(&other);
    EXPECT_EQ(again[cell + 1].Int(2), other.m_ID) << "kept";
    EXPECT_EQ(again[cell + 1].Text(3), name);
    const std::vector<ReplyRow> thronesAgain =
        Rows(other.Send("getazittableinfo", {{"ClanIndex", -1}, {"ServerIndex", 2}}, kBattleAddress));
    ASSERT_EQ(thronesAgain.size(), thrones.size());
    // Starts at 1 because the header depends on who asks; the owners' names may not.
    for (size_t row = 1; row < thrones.size(); ++row) EXPECT_EQ(thronesAgain[row].Text(3), thrones[row].Text(3));
}

TEST_F(ServerWars, TheBoardsWinnerIsNamedWhenTheBattleEndsAndItsPlayersArePaidOnce) {
    const auto map = [&] { return Board("getazittableinfo", {{"UserIndex", m_Server.m_UserID}, {"ServerIndex", 0}}); };
    // The board is asked for once before its holds are edited below, where cells are written by
    // index into a vector that must already have them.
    map();
    m_Server.Arrange([&](Call& call) {
        std::vector<WarHold>& holds = call.realm->EditWars().m_Board.m_Holds;
        // Cells 0 to 29 are five full rows. Even a line of five in the last row could not win
        // against them, since of two worlds with a line the one with more cells wins.
        for (int cell = 0; cell < 30; ++cell) holds[cell] = {.m_Server = 0, .m_Entrant = m_Server.m_UserID};
    });
    ToBattle();
    // The header's field 1 is the index of the current battle, as the claims have to name it.
    const int battle = map().Row().Int(1);
    const std::vector<TestServer::Key> keys{
        {"ServerIndex", 0}, {"OwnerServerIndex", 0}, {"AzitBattleUniqueIndex", battle}};
    EXPECT_TRUE(Refuses(0, "getserver5winbattleserverreward", keys, "0")) << "during the battle";
    PastBattle();
    const ReplyRow header = map().Row();
    EXPECT_EQ(header.Int(4), 0) << "the last winner";
    // The claim again names the battle after the one that was decided, because its registration
    // has begun.
    const TestServer::Keys after{{"ServerIndex", 0}, {"OwnerServerIndex", 0}, {"AzitBattleUniqueIndex", battle + 1}};
    const std::int64_t rubies = m_Server.Me().Rubies();
    EXPECT_EQ(m_Server.Send("getserver5winbattleserverreward", after).Row().Long(1),
              rubies + kBoardWar.m_BoardServerRubies);
    EXPECT_TRUE(m_Server.Refuses("getserver5winbattleserverreward", after)) << "once a battle";

    m_Server.Restart();
    m_Server.Login();
    EXPECT_EQ(map().Row().Int(4), 0) << "kept";
    EXPECT_EQ(m_Server.Me().Rubies(), rubies + kBoardWar.m_BoardServerRubies);
}

TEST_F(ServerWars, TheBoardsWinnerHasFiveInALineElseMostCells) {
    // Cells are listed by the world that holds them, and those not listed stay free. A winner of
    // -1 means that nobody has won.
    struct Case {
        const char* m_Name;
        std::vector<std::pair<int, std::vector<int>>> m_Cells;
        int m_Winner;
    };
    // Cell numbers run row by row, six to a row: a column goes up by 6, one diagonal by 7 and the
    // other by 5. In "a row does not wrap", cells 4 to 8 are consecutive, but 4 and 5 end the
    // first row and 6 to 8 begin the second, so the six scattered cells win.
    const Case cases[]{
        {"an empty board", {}, -1},
        {"a row beats more cells", {{2, {0, 1, 2, 3, 4}}, {1, {6, 8, 10, 13, 15, 17, 19, 21, 23}}}, 2},
        {"a column", {{4, {5, 11, 17, 23, 29}}, {0, {0, 1, 2, 3, 6, 7, 8}}}, 4},
        {"a diagonal", {{3, {1, 8, 15, 22, 29}}, {5, {0, 2, 3, 4, 5, 6, 7}}}, 3},
        {"the other diagonal", {{1, {4, 9, 14, 19, 24}}, {0, {0, 1, 2, 3, 5, 6}}}, 1},
        {"four in a row are no line", {{1, {0, 1, 2, 3}}, {2, {6, 8, 13, 15, 27}}}, 2},
        {"a row does not wrap", {{1, {4, 5, 6, 7, 8}}, {2, {12, 19, 26, 33, 30, 10}}}, 2},
        {"most cells", {{0, {0, 7}}, {5, {1, 9, 20}}}, 5},
        {"a tie goes to the lower world", {{3, {0, 9}}, {1, {1, 20}}}, 1},
        {"two lines: the more cells", {{0, {0, 1, 2, 3, 4}}, {2, {30, 31, 32, 33, 34, 35}}}, 2},
    };
    for (const Case& each : cases) {
        std::vector<int> owners(36, -1);
        for (const auto& [server, cells] : each.m_Cells) {
            for (const int cell : cells) owners[cell] = server;
        }
        EXPECT_EQ(BoardWinner(owners), each.m_Winner) << each.m_Name;
    }
}

/// A forged request of some phase: before any registration, once registered but unpaid, or in the battle.
struct Forgery {
    // In the order in which the test goes through them; each phase builds on the state left by the
    // one before.
    enum Phase { kBefore, kRegistered, kBattle };
    Phase m_Phase;
    const char* m_Name;
    int m_Address;
    const char* m_Command;
    std::vector<TestServer::Key> m_Keys;
    // The plain refusal. In the cases below "2" stands for the wrong period, "3" for a second
    // registration and "4" for a start without a paid registration.
    const char* m_Result = "0";
};

TEST_F(ServerWars, ForgedRequestsAreRefusedAndGainNothing) {
    const int me = m_Server.m_UserID;
    const int battle = SiegeBattleAt(kSchedule, Now()).m_Index;
    // The security code is the right one whatever clan or server is named, so a refusal is due to
    // the changed key and not to the code.
    const auto clanKeys = [&](int throne, int clan, int server) {
        return std::vector<TestServer::Key>{{"AttackAzitIndex", throne},
                                            {"ClanIndex", clan},
                                            {"ClanSecurityCode", m_Code},
                                            {"ServerIndex", server},
                                            {"MemberCnt", 20},
                                            {"UserNickName", "x"},
                                            {"ClanName", "x"}};
    };
    const auto cellKeys = [](int cell, int user, int server) {
        return std::vector<TestServer::Key>{
            {"AttackAzitIndex", cell}, {"UserIndex", user}, {"ServerIndex", server}, {"UserNickName", "x"}};
    };
    // The start count is read when the table is built, before any phase has run. It still fits in
    // the battle because no start in this test succeeds and starts in the wars are not counted
    // anyway.
    const auto clanStart = [&](int throne) {
        return std::vector<TestServer::Key>{
            {"StageStartCnt", StartCount()}, {"AttackAzitIndex", throne}, {"ClanIndex", m_Clan}, {"ServerIndex", 0}};
    };
    const auto cellStart = [&](int cell, int user, int server) {
        return std::vector<TestServer::Key>{
            {"StageStartCnt", StartCount()}, {"AttackAzitIndex", cell}, {"UserIndex", user}, {"ServerIndex", server}};
    };
    const auto throneReward = [&](int owner, int battleIndex) {
        return std::vector<TestServer::Key>{{"AttackAzitIndex", 0},
                                            {"ClanIndex", m_Clan},
                                            {"ServerIndex", 0},
                                            {"OwnerServerIndex", owner},
                                            {"AzitBattleUniqueIndex", battleIndex}};
    };
    // Each entry is wrong in one respect for its phase. Throne 3 and cell 36 are the first numbers
    // past the end, as thrones run from 0 to 2 and cells from 0 to 35. The report without a start
    // is answered as ok, yet it must still leave the account and the wars unchanged.
    const Forgery forgeries[]{
        {Forgery::kBefore, "for another clan", kBattleAddress, "regazitattack", clanKeys(0, m_Clan + 1, 0)},
        {Forgery::kBefore, "for another server", kBattleAddress, "regazitattack", clanKeys(0, m_Clan, 1)},
        {Forgery::kBefore, "for no throne", kBattleAddress, "regazitattack", clanKeys(3, m_Clan, 0)},
        {Forgery::kBefore, "a cell for another player", kFiveWinAddress, "regazitattack", cellKeys(0, me + 1, 0)},
        {Forgery::kBefore, "a cell for another server", kFiveWinAddress, "regazitattack", cellKeys(0, me, 1)},
        {Forgery::kBefore, "no cell", kFiveWinAddress, "regazitattack", cellKeys(36, me, 0)},
        {Forgery::kBefore, "a fee without a registration", 0, "comsumeserverbattleregruby", {}},
        {Forgery::kBefore, "a board fee without a registration", 0, "comsumeserver5winbattleregruby", {}},
        {Forgery::kBefore, "a start out of the battle", kBattleAddress, "startazit", clanStart(0), "2"},
        {Forgery::kBefore, "an end notice without an end", 0, "endserverbattle", {{"AttackPoint", 1'000'000}}},
        {Forgery::kBefore,
         "a conquest reward without a conquest",
         0,
         "getserverbattlereward",
         {{"AttackAzitIndex", 0}, {"ClanIndex", m_Clan}, {"ServerIndex", 0}}},
        {Forgery::kBefore,
         "a cell reward without a conquest",
         0,
         "getserver5winbattlereward",
         {{"AttackAzitIndex", 0}, {"ServerIndex", 0}}},
        {Forgery::kBefore, "a throne's reward for another server", 0, "getserverbattleserverreward",
         throneReward(1, battle)},
        {Forgery::kBefore,
         "a board reward for another server",
         0,
         "getserver5winbattleserverreward",
         {{"ServerIndex", 1}, {"OwnerServerIndex", 1}, {"AzitBattleUniqueIndex", battle}}},
        {Forgery::kRegistered, "a clan twice", kBattleAddress, "regazitattack", clanKeys(1, m_Clan, 0), "3"},
        {Forgery::kRegistered, "a cell twice", kFiveWinAddress, "regazitattack", cellKeys(1, me, 0), "3"},
        {Forgery::kBattle, "out of the registration", kBattleAddress, "regazitattack", clanKeys(0, m_Clan, 0), "2"},
        {Forgery::kBattle, "a start unpaid", kBattleAddress, "startazit", clanStart(0), "4"},
        {Forgery::kBattle, "a start unregistered", kBattleAddress, "startazit", clanStart(1), "4"},
        {Forgery::kBattle, "a board start of another player", kFiveWinAddress, "startazit", cellStart(0, me + 1, 0)},
        {Forgery::kBattle, "a board start of another server", kFiveWinAddress, "startazit", cellStart(0, me, 1)},
        {Forgery::kBattle,
         "a report without a start",
         kBattleAddress,
         "reportreducehp",
         {{"ClanIndex", m_Clan}, {"ServerIndex", 0}, {"LastMessageTime", 0}, {"reportAttackPoint", 5}},
         kResultOk},
        {Forgery::kBattle,
         "an end without a start",
         kFiveWinAddress,
         "endazit",
         {{"StageStartCnt", StartCount()},
          {"UserIndex", me},
          {"ServerIndex", 0},
          {"AttackPoint", 5},
          {"CurBossHP", "0"}}},
        {Forgery::kBattle, "a server reward during the battle", 0, "getserverbattleserverreward",
         throneReward(0, battle)},
    };
    for (const Forgery::Phase phase : {Forgery::kBefore, Forgery::kRegistered, Forgery::kBattle}) {
        if (phase == Forgery::kRegistered) {
            // Registers for real but never pays, which the later case of an unpaid start relies
            // on. It must wait until the first phase is through, whose fees have to fail for want
            // of a registration.
            ASSERT_TRUE(RegisterClan(0).IsOk());
            ASSERT_TRUE(RegisterCell(0).IsOk());
        }
        if (phase == Forgery::kBattle) ToBattle();
        for (const Forgery& forgery : forgeries) {
            if (forgery.m_Phase == phase) {
                EXPECT_TRUE(Refuses(forgery.m_Address, forgery.m_Command, forgery.m_Keys, forgery.m_Result))
                    << forgery.m_Name;
            }
        }
    }
}

TEST_F(ServerWars, APlainMemberCannotRegisterHisClan) {
    // Takes the veteran's rank away and nothing else. The request below names his own clan with
    // the right code, so his rank is what it is refused for.
    m_Server.Arrange([&](Call& call) { call.world.EditClan(m_Clan).m_CoMasterID = 0; });
    EXPECT_TRUE(Refuses(kBattleAddress, "regazitattack",
                        {{"AttackAzitIndex", 0},
                         {"ClanIndex", m_Clan},
                         {"ClanSecurityCode", m_Code},
                         {"ServerIndex", 0},
                         {"MemberCnt", 20},
                         {"UserNickName", "x"},
                         {"ClanName", "x"}},
                        "0"));
}

// Steps runs while the arguments are made, so the clan is registered, paid and in battle before
// the shared check begins.
TEST_F(ServerWars, ForgedThroneReportsAreCutToThePartysBound) { ExpectForgedReportsCut(m_Server, Steps(true)); }

TEST_F(ServerWars, ForgedBoardReportsAreCutToThePartysBound) { ExpectForgedReportsCut(m_Server, Steps(false)); }

// The counterpart of the cut: damage that the party can really deal must not be reduced by the
// bound.
TEST_F(ServerWars, AnHonestThroneFightsReportsAreKeptWhole) {
    ExpectHonestReportsKept(m_Server, Steps(true),
                            {8, {15372415, 32554209, 29380654, 16588677, 6940943, 1764023, 11883127, 2353766}});
}

// The same check for a cell, with figures of its own, since the board's bosses and the thrones'
// are fought separately.
TEST_F(ServerWars, AnHonestBoardFightsReportsAreKeptWhole) {
    ExpectHonestReportsKept(m_Server, Steps(false),
                            {9, {12690186, 32514846, 26467223, 17583613, 5871017, 919216, 22878930, 1612573}});
}

}  // namespace
}  // namespace crownlane::server
