/*
 * Runs two shared cases, one for forged and one for honest damage reports, on fights for a clan's
 * hideout and for a private one. The fixture registers and moves on to the battle, then returns
 * three lambdas that start the fight, report damage and read the entrant's hit points left. The
 * cases take it from there, so they need not know which commands lie behind a step.
 */
#include <gtest/gtest.h>

#include "tests/server/BossReportCases.h"
#include "tests/server/SiegeFixture.h"

namespace crownlane::server {
namespace {

class HideoutReports : public Sieges {
protected:
    /// A fight for a clan hideout, or for a private one.
    BossFightSteps Steps(bool forClans) {
        // The start and the watcher's query below name hideout 1 as well, so the three have to
        // change together.
        const TestServer::Keys registration{
            {"AttackAzitIndex", 1}, {"ClanIndex", m_Clan}, {"ClanSecurityCode", m_Code}};
        EXPECT_TRUE(m_Server.Send(forClans ? "regazitattack" : "regprivateazitattack", registration).IsOk());
        ToBattle();
        // The lambdas copy forClans but hold the fixture by pointer, so they may outlive this call
        // but not the test.
        const auto start = [this, forClans] {
            return m_Server.Send(forClans ? "startazit" : "startprivateazit",
                                 {{"StageStartCnt", StartCount()}, {"AttackAzitIndex", 1}, {"ClanIndex", m_Clan}});
        };
        const auto report = [this, forClans](std::int64_t damage) {
            return m_Server.Send(forClans ? "reportreducehp" : "reportprivateazitreducehp",
                                 {{"ClanIndex", m_Clan}, {"LastMessageTime", 0}, {"reportAttackPoint", damage}});
        };
        // A registered entrant's row, after the hideout's own: its clan, or the player, first, and its hit points left
        // seventh.
        const auto seen = [this, forClans] {
            const int entrant = forClans ? m_Clan : m_Server.m_UserID;
            const std::vector<ReplyRow> rows =
                Rows(m_Server.SendAs("watcher", forClans ? "getazitinfo" : "getprivateazitinfo", {{"AzitIndex", 1}}));
            for (size_t row = 1; row < rows.size(); ++row) {
                if (rows[row].Int(0) == entrant) return rows[row].Long(6);
            }
            // A missing entrant fails the test here, and -1 only gives the lambda a value to
            // return, of the same type as the row's.
            ADD_FAILURE() << "the entrant is not listed";
            return std::int64_t{-1};
        };
        return {start, report, seen};
    }
};

TEST_F(HideoutReports, ForgedClanHideoutReportsAreCutToThePartysBound) {
    ExpectForgedReportsCut(m_Server, Steps(true));
}

TEST_F(HideoutReports, ForgedPrivateHideoutReportsAreCutToThePartysBound) {
    ExpectForgedReportsCut(m_Server, Steps(false));
}

TEST_F(HideoutReports, AnHonestClanHideoutFightsReportsAreKeptWhole) {
    ExpectHonestReportsKept(m_Server, Steps(true), {8, {16353051, 48732909, 24612607}});
}

// The damages 897956 and 876696 each come twice, so a repeated amount has to count like a new one.
TEST_F(HideoutReports, AnHonestPrivateHideoutFightsReportsAreKeptWhole) {
    ExpectHonestReportsKept(m_Server, Steps(false),
                            {9, {897956, 2489270, 876696, 1655093, 897956, 1633833, 940476, 1612573, 876696}});
}

}  // namespace
}  // namespace crownlane::server
