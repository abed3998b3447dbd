/*
 * Gives the siege tests a veteran's server whose clock stands in a registration period, with moves
 * along the siege schedule and one helper for each clan hideout command. SetUp moves the clock
 * before it reads the clan's index, code and master, and the helpers fill these into their
 * requests. The clock moves only when a test asks for it.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/Numbers.h"
#include "server/core/Clan.h"
#include "server/modes/SiegeClock.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {

// The moments worked out from these default lengths are right only while the test server runs on
// the same ones.
inline constexpr SiegeSchedule kSchedule;
inline constexpr int kCycle = kSchedule.m_RegisterSeconds + kSchedule.m_BattleSeconds;

inline std::vector<ReplyRow> Rows(const ReplyPacket& reply) {
    std::vector<ReplyRow> rows;
    reply.ForEachRow([&](const ReplyRow& row) { rows.push_back(row); });
    return rows;
}

/// The veteran is co-master of a seeded clan; the clock starts in a registration period.
class Sieges : public testing::Test {
protected:
    void SetUp() override {
        ToRegistration();
        // The clan is dereferenced unchecked, so the account must belong to one, as the veteran
        // does.
        m_Server.Arrange([&](Call& call) {
            const Clan& clan = *call.world.ClanOf(call.account.m_Identity.m_ID);
            m_Clan = clan.m_Index;
            m_Code = clan.m_SecurityCode;
            m_MasterID = clan.m_MasterID;
        });
    }

    Moment Now() const { return ToLong(m_Server.m_Clock.Now()); }
    /// To a minute into the next registration, or into the battle that follows it.
    void ToRegistration() { m_Server.m_Clock.Advance(static_cast<double>(kCycle - Now() % kCycle + 60)); }
    // Call this during registration. In a battle m_Start has already passed, and the step would
    // lead back to five seconds after it.
    void ToBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_Start - Now() + 5));
    }
    // Lands five seconds into the next registration. Tests send a command afterwards to have the
    // battle settled.
    void PastBattle() {
        m_Server.m_Clock.Advance(static_cast<double>(SiegeBattleAt(kSchedule, Now()).m_End - Now() + 5));
    }

    ReplyPacket Register(int hideout) {
        return m_Server.Send("regazitattack",
                             {{"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}});
    }
    int StartCount() { return m_Server.Me().m_Progress.m_StageStartCount; }
    ReplyPacket Start(int hideout) {
        return m_Server.Send("startazit",
                             {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", hideout}, {"ClanIndex", m_Clan}});
    }
    ReplyPacket Report(std::int64_t damage) {
        return m_Server.Send("reportreducehp",
                             {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", damage}});
    }
    ReplyPacket End(int startCount, std::int64_t damage) {
        // The boss's HP that the client claims is a fixed odd number. Tests still expect 0 after a
        // kill, so a server that believed the claim would fail them.
        return m_Server.Send(
            "endazit",
            {{"StageStartCnt", startCount}, {"ClanIndex", m_Clan}, {"AttackPoint", damage}, {"CurBossHP", "1234.75"}});
    }
    /// The clan's row in a hideout's detail.
    ReplyRow OwnRow(int hideout) {
        // The size check keeps the rows that reach column 8, which callers read. A missing clan is
        // recorded as a failure and gives an empty row.
        for (const ReplyRow& row : Rows(m_Server.Send("getazitinfo", {{"AzitIndex", hideout}}))) {
            if (row.Size() > 8 && row.Int(0) == m_Clan) return row;
        }
        ADD_FAILURE() << "the clan is not listed";
        return ReplyRow("");
    }

    TestServer m_Server{TestServer::kVeteran};
    int m_Clan = -1;
    int m_Code = 0;
    int m_MasterID = 0;
};

}  // namespace crownlane::server
