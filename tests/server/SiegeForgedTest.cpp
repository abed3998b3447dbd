/*
 * Sends siege requests that break one rule each and checks that the reply has the expected result
 * and that no account or clan has changed. Each row of the table names a phase to reach, a change
 * to make beforehand, a command and its keys. The test plays up to that phase, applies the change,
 * settles the world, copies it, sends the request and compares the world with the copy. The order
 * matters, because anything that happens between the two copies counts as the request's doing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "tests/server/SiegeFixture.h"

namespace crownlane::server {
namespace {

/// How far a forged request's battle has come when it is sent.
enum class Phase { kOpen, kRegistered, kBattle, kFighting, kEnded, kPaid };
/// What is changed before it is sent.
enum class Before { kNone, kPlainMember, kPoor, kBroke };

struct Forged {
    // This text also becomes the test's name once everything but letters and digits is dropped, so
    // two rows must still differ after that.
    const char* m_What;
    Phase m_Phase;
    const char* m_Command;
    /// Pairs of key and value, with {clan}, {other}, {code}, {wrong}, {count}, {started} and {mails} filled in.
    std::vector<std::pair<std::string, std::string>> m_Keys;
    const char* m_Result = "0";
    Before m_Before = Before::kNone;
    /// A refused end uses up the start, as the client counts it; nothing else changes.
    bool m_UsesStart = false;
};

/// All players and clans, with the caller's achievement tally left out, as it counts refused commands too.
struct WorldCopy {
    // Held by value, so a later change in the live world can't reach a copy taken earlier. The
    // defaulted comparison then covers every field that the accounts and clans compare.
    std::vector<Account> m_Players;
    std::vector<Clan> m_Clans;
    bool operator==(const WorldCopy&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's text in place of its raw
// bytes.
void PrintTo(const Forged& forged, std::ostream* out) { *out << forged.m_What; }

class ForgedSieges : public Sieges, public testing::WithParamInterface<Forged> {
protected:
    // The phases build on each other: each one runs the steps of those before it and returns
    // early. kFighting matches no check after the start and simply falls out at the end. kPaid
    // goes its own way through Hold, which uses hideout 0 instead of 1 and leaves the battle over.
    void Reach(Phase phase) {
        if (phase == Phase::kPaid) return Hold();
        if (phase == Phase::kOpen) return;
        ASSERT_TRUE(Register(1).IsOk());
        if (phase == Phase::kRegistered) return;
        ToBattle();
        if (phase == Phase::kBattle) return;
        m_Started = Start(1).Row().Int(1);
        // An end with no damage closes the fight without taking the hideout, so the battle is
        // still on when the forged request comes.
        if (phase == Phase::kEnded) {
            ASSERT_TRUE(End(m_Started, 0).IsOk());
        }
    }
    /// The clan takes the lowest hideout, the battle ends, and the player claims the rewards.
    void Hold() {
        Register(0);
        ToBattle();
        const ReplyRow start = Start(0).Row();
        ASSERT_EQ(End(start.Int(1), start.Long(3)).Row().Int(5), 1);
        PastBattle();
        m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});
        // The IDs of all letters in the box are kept in wire form, so that the row for a second
        // claim can send exactly the list that was paid here.
        std::vector<int> mails;
        for (const Mail& mail : m_Server.Me().m_Mails) mails.push_back(mail.m_UniqueIndex);
        m_Mails = WireText(mails);
        ASSERT_TRUE(m_Server.Send("getmailboxreward", {{"MailUniqueIndexArray", m_Mails}}).IsOk());
    }
    // Runs after Reach, so the player registers with his gold and rank intact. Having 10 gold is
    // too little to register, while 0 is for the start, whose registration has already been paid
    // for.
    void Apply(Before before) {
        const int clan = m_Clan;
        m_Server.Arrange([before, clan](Call& call) {
            std::int64_t& gold = call.account.m_Balances[static_cast<int>(Currency::Gold)];
            if (before == Before::kPlainMember) call.world.EditClan(clan).m_CoMasterID = 0;
            if (before == Before::kPoor) gold = 10;
            if (before == Before::kBroke) gold = 0;
        });
    }
    // Only a value that is a placeholder as a whole is replaced: "{clan}" becomes the index, while
    // "5" or "-5" goes out as it stands. {count} is the account's start count at the moment of
    // sending, and {started} is what the start in Reach returned, or 0 without one.
    std::string Fill(std::string value) {
        const std::pair<const char*, std::string> fields[] = {{"{clan}", WireText(m_Clan)},
                                                              {"{other}", WireText(m_Clan + 1)},
                                                              {"{code}", WireText(m_Code)},
                                                              {"{wrong}", WireText(m_Code + 1)},
                                                              {"{count}", WireText(StartCount())},
                                                              {"{started}", WireText(m_Started)},
                                                              {"{mails}", m_Mails}};
        for (const auto& [name, filled] : fields) {
            if (value == name) return filled;
        }
        return value;
    }
    ReplyPacket SendForged(const Forged& forged) {
        // Built by hand so that the table decides every key between the header and the login. The
        // login at the end is the player's real one, so a refusal comes from the command's own
        // rules and not from a failed sign-in.
        RequestPacket request;
        request.Add(RequestKey::kCommand, forged.m_Command).Add(RequestKey::kUserID, m_Server.m_UserID);
        for (const auto& [key, value] : forged.m_Keys) request.Add(key, Fill(value));
        request.Add(RequestKey::kLoginUserID, m_Server.m_UserID).Add(RequestKey::kLoginKey, m_Server.m_LoginKey);
        return m_Server.m_Backend->Answer(0, request);
    }
    WorldCopy CopyWorld() {
        WorldCopy copy;
        m_Server.Arrange([&copy](Call& call) {
            for (const Account* player : call.world.Players()) copy.m_Players.push_back(*player);
            for (const Clan* clan : call.world.Clans()) copy.m_Clans.push_back(*clan);
            // The tally is cleared in the copies alone; the live accounts keep theirs.
            for (Account& player : copy.m_Players) player.m_Rewards.m_AchievementTally = {};
        });
        return copy;
    }

    int m_Started = 0;
    std::string m_Mails;
};

TEST_P(ForgedSieges, AreRefusedOrCutAndGainNothing) {
    const Forged& forged = GetParam();
    Reach(forged.m_Phase);
    Apply(forged.m_Before);
    // Clanmates' attacks that are due by now would otherwise be carried out by the forged request
    // and look like its doing. The clock stands still from here on.
    m_Server.Send("getazittableinfo", {{"ClanIndex", m_Clan}});  // settles the world first
    WorldCopy before = CopyWorld();
    const ReplyPacket reply = SendForged(forged);
    EXPECT_EQ(reply.m_Result, forged.m_Result);
    // The expected world is adjusted instead of the check being loosened: a start count of 7 in
    // the copy becomes 8 for the caller, and everything else must still match exactly.
    if (forged.m_UsesStart) {
        for (Account& player : before.m_Players) {
            if (player.m_Identity.m_ID == m_Server.m_UserID) ++player.m_Progress.m_StageStartCount;
        }
    }
    // Comparing inside EXPECT_TRUE keeps a failure down to this message, where EXPECT_EQ would
    // also print both copies.
    EXPECT_TRUE(CopyWorld() == before) << "the request changed the accounts or the clans";
}

// Correct in every key, so the rows that use it are refused for the phase or the change alone.
const std::vector<std::pair<std::string, std::string>> kRegistration{
    {"AttackAzitIndex", "1"}, {"ClanIndex", "{clan}"}, {"ClanSecurityCode", "{code}"}};
const std::vector<std::pair<std::string, std::string>> kStart{
    {"StageStartCnt", "{count}"}, {"AttackAzitIndex", "1"}, {"ClanIndex", "{clan}"}};
// Used by the table, which stands outside the fixture. Inside the fixture the members of the same
// name hide this function and End below.
std::vector<std::pair<std::string, std::string>> Report(const char* damage) {
    return {{"ClanIndex", "{clan}"}, {"LastMessageTime", "0"}, {"reportAttackPoint", damage}};
}
// With {count} the end names the account's current count though no fight was started, and with
// {started} it repeats an end that was already accepted. Both are refused and use up the start.
std::vector<std::pair<std::string, std::string>> End(const char* count) {
    return {{"StageStartCnt", count}, {"ClanIndex", "{clan}"}, {"AttackPoint", "5"}, {"CurBossHP", "0"}};
}

// Result codes belong to their command: 4 is too little gold for a registration, but a missing
// registration for a start, which answers 6 for too little gold. A well-formed report without a
// running fight is answered with kResultOk and must still change nothing. The report above the
// bound is 2^63, one more than a signed 64-bit number holds.
INSTANTIATE_TEST_SUITE_P(
    Table, ForgedSieges,
    testing::Values(
        Forged{"registering as a plain member", Phase::kOpen, "regazitattack", kRegistration, "0",
               Before::kPlainMember},
        Forged{"registering for another clan",
               Phase::kOpen,
               "regazitattack",
               {{"AttackAzitIndex", "1"}, {"ClanIndex", "{other}"}, {"ClanSecurityCode", "{code}"}}},
        Forged{"registering with a wrong code",
               Phase::kOpen,
               "regazitattack",
               {{"AttackAzitIndex", "1"}, {"ClanIndex", "{clan}"}, {"ClanSecurityCode", "{wrong}"}}},
        Forged{"registering for no hideout",
               Phase::kOpen,
               "regazitattack",
               {{"AttackAzitIndex", "99"}, {"ClanIndex", "{clan}"}, {"ClanSecurityCode", "{code}"}}},
        Forged{"registering twice", Phase::kRegistered, "regazitattack", kRegistration, "3"},
        Forged{"registering out of state 0", Phase::kBattle, "regazitattack", kRegistration, "2"},
        Forged{"registering short of gold", Phase::kOpen, "regazitattack", kRegistration, "4", Before::kPoor},
        Forged{"starting out of state 1", Phase::kRegistered, "startazit", kStart, "2"},
        Forged{"starting unregistered",
               Phase::kBattle,
               "startazit",
               {{"StageStartCnt", "{count}"}, {"AttackAzitIndex", "0"}, {"ClanIndex", "{clan}"}},
               "4"},
        Forged{"starting for another clan",
               Phase::kBattle,
               "startazit",
               {{"StageStartCnt", "{count}"}, {"AttackAzitIndex", "1"}, {"ClanIndex", "{other}"}}},
        Forged{"starting twice", Phase::kEnded, "startazit", kStart, "7"},
        Forged{"starting short of gold", Phase::kBattle, "startazit", kStart, "6", Before::kBroke},
        Forged{"a report without a start", Phase::kBattle, "reportreducehp", Report("5"), kResultOk},
        Forged{"a report after its end", Phase::kEnded, "reportreducehp", Report("5"), kResultOk},
        Forged{"a report without a start that is no number", Phase::kBattle, "reportreducehp", Report("abc")},
        Forged{"a negative report", Phase::kFighting, "reportreducehp", Report("-5")},
        Forged{"a report that is no number", Phase::kFighting, "reportreducehp", Report("abc")},
        Forged{"a report with a fraction", Phase::kFighting, "reportreducehp", Report("1.5")},
        Forged{"a report above the bound", Phase::kFighting, "reportreducehp", Report("9223372036854775808")},
        Forged{"an end without a start", Phase::kBattle, "endazit", End("{count}"), "0", Before::kNone, true},
        Forged{"an end twice", Phase::kEnded, "endazit", End("{started}"), "0", Before::kNone, true},
        Forged{"an end of another mode",
               Phase::kFighting,
               "endworldboss",
               {{"StageStartCnt", "{started}"}, {"AttackPoint", "1"}, {"PlayTime", "3"}}},
        Forged{"a reward claimed twice", Phase::kPaid, "getmailboxreward", {{"MailUniqueIndexArray", "{mails}"}}, "1"}),
    [](const testing::TestParamInfo<Forged>& info) {
        // GoogleTest takes only letters, digits and underscores in these names: "an end twice"
        // becomes "anendtwice".
        std::string name;
        for (const char letter : std::string(info.param.m_What)) {
            // The cast is needed because isalnum is undefined for a negative char.
            if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
        }
        return name;
    });

}  // namespace
}  // namespace crownlane::server
