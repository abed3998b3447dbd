/*
 * Kills a real server process again and again while a client streams damage reports, and checks
 * the store after each kill. The first process registers the clan and starts the fight, and each
 * later one carries on with it from the same folder. Between processes, an in-process server opens
 * the store to compare what it kept with the number of answers the client saw. The two must take
 * turns with the folder, so each is closed before the other opens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "server/core/Clan.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestServer.h"
#include "tests/support/WireClient.h"

namespace crownlane::server {
namespace {

constexpr int kDamage = 1000;

/// Lengths under which the real clock's registration ends `lead` seconds from now, and a long battle follows.
SiegeSchedule RegistrationEndingIn(Moment now, int lead) {
    // The current cycle began at now - now % cycle, so this registration length ends it at now +
    // lead. For now = 5250 and lead = 3, a cycle of 1000 gives 253 seconds of registration and 747
    // of battle: it began at 5000 and registration ends at 5253. Cycles with too short a part are
    // passed over.
    for (int cycle = 1000;; ++cycle) {
        const int registration = static_cast<int>(now % cycle) + lead;
        if (registration >= 60 && cycle - registration >= 600) return {registration, cycle - registration};
    }
}

/// What the store holds of the running fight: the reports that it counted, and the points and the clan's boss that
/// they went to. One report's three parts are written together or not at all.
struct Stored {
    std::int64_t m_Reported = 0;
    std::int64_t m_Points = 0;
    std::int64_t m_ClanDamage = 0;
};

Stored Read(TestServer& setup, int clan) {
    setup.Restart();
    Stored stored;
    setup.Arrange([&](Call& call) {
        stored = {call.account.m_BossFight.m_Reported, call.account.m_Sieges.m_ClanAttackPoints,
                  Found(call.world.FindClan(clan)).m_Siege.m_Damage};
    });
    // Dropped again so that the next server process has the folder to itself.
    setup.m_Backend.reset();
    return stored;
}

TEST(SiegeReports, KilledAmidReportsTheServerKeepsEveryAnsweredReportAndNoHalf) {
    TestServer setup{TestServer::kVeteran};
    int clan = 0;
    int code = 0;
    setup.Arrange([&](Call& call) {
        const Clan& own = Found(call.world.ClanOf(call.account.m_Identity.m_ID));
        clan = own.m_Index;
        code = own.m_SecurityCode;
    });
    setup.m_Backend.reset();
    const SiegeSchedule schedule = RegistrationEndingIn(std::time(nullptr), 3);
    // Every process gets the same lengths. Others would move the battle's limits on the real clock
    // and cut off the running fight.
    const std::vector<std::string> arguments{"--siege-registration", std::to_string(schedule.m_RegisterSeconds),
                                             "--siege-battle", std::to_string(schedule.m_BattleSeconds)};
    const Client::Keys report{
        {"ClanIndex", std::to_string(clan)}, {"LastMessageTime", "0"}, {"reportAttackPoint", std::to_string(kDamage)}};
    {
        ServerProcess server(setup.m_Folder.Path(), arguments);
        Client client(server.ClientSettings());
        const int startCount = client.Login().m_StageStartCount;
        ASSERT_TRUE(client
                        .Send("regazitattack", {{"AttackAzitIndex", "0"},
                                                {"ClanIndex", std::to_string(clan)},
                                                {"ClanSecurityCode", std::to_string(code)}})
                        ->IsOk());
        const auto battleOn = [&] {
            return client.Send("getazittableinfo", "ClanIndex", std::to_string(clan))->Row().Int(0) == 1;
        };
        // Waits up to 100 times 100 ms, about ten seconds, for a registration that had three
        // seconds left when the schedule was made.
        for (int wait = 0; wait < 100 && !battleOn(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(client
                        .Send("startazit", {{"StageStartCnt", std::to_string(startCount)},
                                            {"AttackAzitIndex", "0"},
                                            {"ClanIndex", std::to_string(clan)}})
                        ->IsOk());
    }

    std::atomic<int> answered = 0;
    constexpr int kRounds = 6;
    // Six rounds end in a kill. The pass after them only checks what the last kill left, and the
    // first check, before any report, expects 0 everywhere.
    for (int round = 0; round <= kRounds; ++round) {
        const Stored stored = Read(setup, clan);
        EXPECT_EQ(stored.m_Points, stored.m_Reported);
        EXPECT_EQ(stored.m_ClanDamage, stored.m_Reported);
        ASSERT_EQ(stored.m_Reported % kDamage, 0) << "half a report";
        const int counted = static_cast<int>(stored.m_Reported / kDamage);
        // A kill can fall after a report is stored but before its answer arrives. With 12
        // answered, 12 or 13 may be kept: 11 would be a lost report, and 14 can't happen as the
        // client waits for each answer.
        ASSERT_TRUE(counted == answered || counted == answered + 1) << counted << " kept, " << answered << " answered";
        // The stored total carries on over the rounds, so an unanswered but kept report is added
        // here before the next count.
        answered = counted;
        if (round == kRounds) break;

        ServerProcess server(setup.m_Folder.Path(), arguments);
        Client client(server.ClientSettings());
        client.Login();
        std::atomic<bool> streaming = true;
        // Declared after the server, the client and the flag, so it is joined before they are
        // destroyed. The kill breaks the connection, and the empty reply put in place of the
        // missing one ends the loop.
        const std::jthread stream([&] {
            while (client.Send("reportreducehp", report).value_or(ReplyPacket()).IsOk()) ++answered;
            streaming = false;
        });
        while (streaming && answered < counted + 10) std::this_thread::yield();
        // The pause grows from 0 to 3500 microseconds over the six kills, so that they hit a
        // report at different points.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        // Checked before the kill, when the stream can only have stopped because the server turned
        // a report down.
        EXPECT_TRUE(streaming) << "the reports were refused";
        server.Kill();
    }
}

}  // namespace
}  // namespace crownlane::server
