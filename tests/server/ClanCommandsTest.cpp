/*
 * Founds, joins, runs and closes clans through a test server, and checks both the replies and the
 * clans stored in the world. Most tests begin with FoundCrown, which leaves behind a clan with a
 * master, a co-master and a plain member, with the master signed in. As switches the caller, and
 * every later command speaks for that player. Refused compares the whole list of clans before and
 * after a command, so a refusal that changed something still fails. Seeded clans and players act
 * on the test clock, which moves when a test advances it.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "server/core/Clan.h"
#include "tables/data/ClanRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// The veteran "tester" leads the clan "Crown", with the newcomers "ann" as a member and "bob" as co-master.
class ClanCommands : public ::testing::Test {
protected:
    // The columns of a clan list row that the tests use; column 2 is left out.
    struct Listed {
        int m_Index;
        std::string m_Name;
        int m_Level;
        int m_Points;
        int m_Members;
    };

    // Returns copies, so an earlier result stays as it was while later commands change the world.
    // The newest clan is last, and that is how the tests find "Crown".
    std::vector<Clan> Clans() {
        std::vector<Clan> clans;
        m_Server.Arrange([&clans](Call& call) {
            for (const Clan* clan : call.world.Clans()) clans.push_back(*clan);
        });
        return clans;
    }

    // Serves both the full list, with an empty name, and the search by a part of a name. The order
    // of the rows is kept.
    std::vector<Listed> List(const std::string& command = "getclanlist", const std::string& part = "") {
        std::vector<Listed> clans;
        m_Server.Send(command, {{"ClanName", part}}).ForEachRow([&clans](const ReplyRow& row) {
            clans.push_back({row.Int(0), row.Text(1), row.Int(3), row.Int(4), row.Int(5)});
        });
        return clans;
    }

    // Signs the player in and returns his id. The id and key of the sign-in stay in the server
    // object, so this decides whose rights the next commands have.
    int As(const std::string& signInID) {
        m_Server.Login(signInID);
        return m_Server.m_UserID;
    }
    ReplyPacket MyClan() { return m_Server.Send("myclaninfo", {{"ClanIndex", 0}}); }
    // Column 2 holds the security code that the leader's commands must send along.
    int CodeOfMyClan() { return MyClan().Row().Int(2); }

    /// Whether the command gets that result and changes neither the caller nor any clan.
    bool Refused(const std::string& command, TestServer::Keys keys, const std::string& code = "0") {
        // The copy has to be taken before the command runs, or there would be nothing to compare
        // with.
        const std::vector<Clan> before = Clans();
        return m_Server.Refuses(command, keys, code) && Clans() == before;
    }

    // The order matters. The veteran must leave his seeded clan before he can found one, the
    // newcomers must ask before they can be accepted, and the code must be read before the first
    // command that leads the clan.
    void FoundCrown() {
        m_Master = As("tester");
        // The veteran starts in a seeded clan.
        ASSERT_TRUE(m_Server.Send("leaveclan").IsOk());
        const ReplyPacket founded = m_Server.Send("createclan", {{"ClanName", "Crown"}, {"UserNickName", "x"}});
        ASSERT_TRUE(founded.IsOk());
        // Kept for all later commands, which name the clan by this index.
        m_Index = founded.Row().Int(0);
        for (const char* name : {"ann", "bob"}) {
            As(name);
            ASSERT_TRUE(m_Server.Send("addwantclanmember", {{"WantClanIndex", m_Index}}).IsOk());
        }
        // Back to the master, because accepting a player and naming a co-master are for those who
        // lead.
        As("tester");
        m_Code = CodeOfMyClan();
        // Requests are stored in the order they were made: ann asked first, then bob.
        m_Ann = Clans().back().m_Applicants.at(0).m_UserID;
        m_Bob = Clans().back().m_Applicants.at(1).m_UserID;
        for (const int id : {m_Ann, m_Bob}) {
            ASSERT_TRUE(Lead("addclanmember", "AddMemberID", id).IsOk());
        }
        // Bob has to be a member by now, which is why this follows the acceptances.
        ASSERT_TRUE(Lead("changeclancomaster", "NewMasterID", m_Bob).IsOk());
    }

    // Sends a leader's command with the right index and code, whoever is signed in. Whether it
    // succeeds then depends on the caller's rank. The key differs because each command has its own
    // name for the player it acts on.
    ReplyPacket Lead(const std::string& command, const std::string& key, int userID) {
        return m_Server.Send(command, {{"ClanIndex", m_Index}, {"ClanSecurityCode", m_Code}, {key, userID}});
    }

    TestServer m_Server{TestServer::kVeteran};
    // All zero until FoundCrown fills them in, so a test that uses them must call it first.
    int m_Master = 0, m_Ann = 0, m_Bob = 0, m_Index = 0, m_Code = 0;
};

TEST_F(ClanCommands, TheSeededClansAreListedByLevelAndFoundByAnyPartOfTheirName) {
    const auto clans = List();
    ASSERT_GE(clans.size(), 4u);
    // Compares level first and points second, both falling: level 5 with 10 points comes before
    // level 5 with 3, and that before level 4 with 900.
    EXPECT_TRUE(std::ranges::is_sorted(clans, std::greater{},
                                       [](const Listed& c) { return std::pair(c.m_Level, c.m_Points); }));
    // The top clan is full, which the test of a newcomer's request relies on.
    EXPECT_EQ(clans.front().m_Members, kClanMaxMembers);
    EXPECT_EQ(clans.back().m_Level, 1);

    EXPECT_EQ(List("searchclanlist", "moss").size(), 1u) << "case-blind";
    EXPECT_EQ(m_Server.Send("searchclanlist", {{"ClanName", "nobody by that name"}}).m_Result, "-2");

    int free = 0;
    m_Server.Arrange([&free](Call& call) {
        // Adds one for each player whose clan lookup gives null.
        for (const Account* player : call.world.Players()) free += !call.world.ClanOf(player->m_Identity.m_ID);
    });
    EXPECT_GE(free, 8 + 1) << "eight seeded players and the veteran";

    // Five days without a visit must not make a seeded clan drop out of the list.
    m_Server.m_Clock.Advance(5 * kSecondsPerDay);
    EXPECT_EQ(List().size(), clans.size()) << "seeded members keep coming by";
}

TEST_F(ClanCommands, ASeededMasterTakesInANewcomerAMinuteAfterHeAsks) {
    As("newcomer");
    const auto clans = List();
    // The second clan in the list, because the first is full and turns requests away.
    const Listed open = clans.at(1);
    // Index -1 gets code 2, while index 0, as MyClan sends it, gets code 4 from a player without a
    // clan.
    EXPECT_EQ(m_Server.Send("myclaninfo", {{"ClanIndex", -1}}).m_Result, "2");
    // Code 12 is for a full clan. The same request to the open clan succeeds, and repeating it
    // gives code 13.
    EXPECT_EQ(m_Server.Send("addwantclanmember", {{"WantClanIndex", clans.front().m_Index}}).m_Result, "12");
    EXPECT_EQ(m_Server.Send("addwantclanmember", {{"WantClanIndex", open.m_Index}}).Row().Text(0), open.m_Name);
    EXPECT_EQ(m_Server.Send("addwantclanmember", {{"WantClanIndex", open.m_Index}}).m_Result, "13");
    // 59 seconds are not enough and the 60th is, so the wait is exactly one minute.
    m_Server.m_Clock.Advance(59);
    EXPECT_EQ(MyClan().m_Result, "4");
    m_Server.m_Clock.Advance(1);
    const ReplyRow mine = MyClan().Row();
    EXPECT_EQ(mine.Size(), 19u);
    EXPECT_EQ(mine.Int(0), open.m_Index);
    // The count in the clan's own row includes the newcomer.
    EXPECT_EQ(mine.Int(6), open.m_Members + 1);

    const LoginReply login = m_Server.Login("newcomer");
    // The sign-in reply must name the new clan as well, and tell that the day's reward is waiting.
    EXPECT_EQ(login.m_ClanIndex, open.m_Index);
    EXPECT_EQ(login.m_ClanName, open.m_Name);
    EXPECT_EQ(login.m_ClanRewardWaits, 1);
}

TEST_F(ClanCommands, AMemberDonatesThreeTimesADayAndTakesTheRewardOnce) {
    FoundCrown();
    As("ann");
    // Gold for ten gifts, so the daily limit stops the fourth one and not an empty purse.
    m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Gold, 10 * kClanDonationGold); });
    const std::int64_t gold = m_Server.Me().Gold();
    for (int gift = 1; gift <= kClanDonationsPerDay; ++gift) {
        const ReplyRow row = m_Server.Send("clangibu", {{"ClanIndex", m_Index}}).Row();
        // Both columns are running totals: after the second gift the gold is down by two gifts and
        // the points stand at two gifts' worth.
        EXPECT_EQ(row.Long(1), gold - gift * kClanDonationGold);
        EXPECT_EQ(row.Int(2), gift * kClanDonationPoints);
    }
    // Code 5 means that the day's gifts are used up.
    EXPECT_TRUE(Refused("clangibu", {{"ClanIndex", m_Index}}, "5"));
    const ReplyRow reward = m_Server.Send("getclanreward", {{"ClanIndex", m_Index}}).Row();
    EXPECT_EQ(reward.Long(1), m_Server.Me().Gold());
    EXPECT_EQ(m_Server.Login("ann").m_ClanRewardWaits, 0);
    // Code 4 here means that the day's reward has been taken.
    EXPECT_TRUE(Refused("getclanreward", {{"ClanIndex", m_Index}}, "4"));

    // One day later both the gifts and the reward are open again.
    m_Server.m_Clock.Advance(kSecondsPerDay);
    EXPECT_TRUE(m_Server.Send("clangibu", {{"ClanIndex", m_Index}}).IsOk());
    EXPECT_TRUE(m_Server.Send("getclanreward", {{"ClanIndex", m_Index}}).IsOk());
    // The daily count starts over but the clan's points do not: three gifts yesterday and one
    // today make four.
    EXPECT_EQ(Clans().back().m_Points, (kClanDonationsPerDay + 1) * kClanDonationPoints);
}

TEST_F(ClanCommands, ALeaderRunsTheClanAndTheClanIsStored) {
    FoundCrown();
    // Founding is all that cost the master anything; accepting members and naming a co-master are
    // free.
    EXPECT_EQ(m_Server.Me().Gold(), 900'000'000 - kClanFoundingGold);
    const ReplyRow notice =
        m_Server
            .Send("changeclannotice",
                  {{"ClanIndex", m_Index}, {"Message", " Hi&all`\n "}, {"ClanSecurityCode", m_Code}})
            .Row();
    // The separators, the line break and the blanks at both ends are gone. The text is cleaned,
    // not refused.
    EXPECT_EQ(notice.Text(0), "Hiall");

    // Kind 2 lists the members and kind 3 those who ask to join, both as user ids.
    const auto members = [this](int kind) {
        std::vector<int> ids;
        m_Server.Send("otheruserinfo", {{"OtherUserIDArray", ""}, {"ClanIndex", m_Index}, {"FriendType", kind}})
            .ForEachRow([&ids](const ReplyRow& row) { ids.push_back(row.Int(0)); });
        return ids;
    };
    // The master comes first, then the members in the order they were accepted.
    EXPECT_EQ(members(2), (std::vector{m_Master, m_Ann, m_Bob}));
    // Two minutes and two half hours, 3720 seconds in all, bring three requests from seeded
    // players.
    m_Server.m_Clock.Advance(2 * 60 + 2 * 30 * 60);
    EXPECT_EQ(members(3).size(), 3u) << "seeded players ask to join";
    // Another hour and a half would bring more, but the waiting list stays at three.
    m_Server.m_Clock.Advance(3 * 30 * 60);
    EXPECT_EQ(members(3).size(), 3u) << "no more than three wait";
    EXPECT_EQ(
        m_Server.Send("removewantclanmemberall", {{"ClanIndex", m_Index}, {"ClanSecurityCode", m_Code}}).Row().Int(0),
        3);

    // The reply names the new master the same way as his row in the member list does.
    const ReplyRow handedOver = Lead("changeclanmaster", "NewMasterID", m_Bob).Row();
    EXPECT_EQ(handedOver.Text(1),
              m_Server.Send("otheruserinfo", {{"OtherUserIDArray", m_Bob}, {"ClanIndex", m_Index}, {"FriendType", 2}})
                  .Row()
                  .Text(1));
    // The index and the code are still the ones that worked before; the lost rank is what refuses
    // the command. Ann therefore stays, and three members are counted below.
    EXPECT_EQ(Lead("removeclanmember", "RemoveMemberID", m_Ann).m_Result, "0") << "a plain member now";
    // What follows is read after a restart, so it shows what was really stored.
    m_Server.Restart();
    const Clan stored = Clans().back();
    EXPECT_EQ(stored.m_MasterID, m_Bob);
    // Bob held this post until he became master, and nobody has taken it since.
    EXPECT_EQ(stored.m_CoMasterID, 0);
    EXPECT_EQ(stored.m_Notice, "Hiall");
    EXPECT_EQ(stored.m_Members.size(), 3u);
}

TEST_F(ClanCommands, LeavingEndsMembershipAndAMasterAloneClosesTheClan) {
    FoundCrown();
    // A master cannot leave while others are in the clan; he has to hand it over or expel them
    // first.
    EXPECT_TRUE(Refused("leaveclan", {{"ClanIndex", m_Index}}, "4"));
    for (const int id : {m_Ann, m_Bob}) ASSERT_TRUE(Lead("removeclanmember", "RemoveMemberID", id).IsOk());
    As("ann");
    // An expelled member counts as clanless at once.
    EXPECT_EQ(MyClan().m_Result, "4");
    As("tester");
    EXPECT_TRUE(m_Server.Send("leaveclan", {{"ClanIndex", m_Index}}).IsOk());
    // The closed clan stays in the world's list, so it is still the last one, but it is no longer
    // open and a search passes over it.
    EXPECT_FALSE(Clans().back().IsOpen());
    EXPECT_TRUE(List("searchclanlist", "Crown").empty());
    // Brings enough gold for the second founding, so that the name is all that could refuse it.
    m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Gold, kClanFoundingGold); });
    EXPECT_TRUE(m_Server.Send("createclan", {{"ClanName", "Crown"}, {"UserNickName", "x"}}).IsOk()) << "name freed";
}

TEST_F(ClanCommands, ForgedRequestsAreRefusedWithNothingChanged) {
    FoundCrown();
    const int seededClan = List().front().m_Index;
    const int cid = As("cid");
    // Names the caller apart from the command, because the command may run only after that player
    // has signed in.
    struct Case {
        const char* m_Name;
        const char* m_Caller;
        std::function<bool()> m_Refused;
    };
    // Unlike the fixture's Lead, this one takes the index and code as arguments, so that a case
    // can send wrong ones, and it checks that nothing changed.
    const auto lead = [this](const char* command, const char* key, int id, int index, int code, const char* result) {
        return Refused(command, {{"ClanIndex", index}, {"ClanSecurityCode", code}, {key, id}}, result);
    };
    const int i = m_Index, c = m_Code;
    // The functions run in the loop below, not here. The cases of ann and bob that act on the clan
    // send its real index and code, so it is their rank that gets refused.
    const std::vector<Case> cases{
        {"a member expels", "ann", [&] { return lead("removeclanmember", "RemoveMemberID", m_Bob, i, c, "0"); }},
        {"a member accepts", "ann", [&] { return lead("addclanmember", "AddMemberID", cid, i, c, "0"); }},
        {"a member edits the notice", "ann",
         [&] {
             return Refused("changeclannotice", {{"ClanIndex", i}, {"Message", "x"}, {"ClanSecurityCode", c}});
         }},
        {"a co-master expels the master", "bob",
         [&] { return lead("removeclanmember", "RemoveMemberID", m_Master, i, c, "0"); }},
        {"a co-master hands over", "bob", [&] { return lead("changeclanmaster", "NewMasterID", m_Ann, i, c, "0"); }},
        {"the master expels himself", "tester",
         [&] { return lead("removeclanmember", "RemoveMemberID", m_Master, i, c, "0"); }},
        {"a made-up security code", "tester",
         [&] { return lead("removeclanmember", "RemoveMemberID", m_Ann, i, c + 1, "0"); }},
        {"another clan's index", "tester",
         [&] { return lead("removeclanmember", "RemoveMemberID", m_Ann, seededClan, c, "0"); }},
        {"accepting one who never asked", "tester",
         [&] { return lead("addclanmember", "AddMemberID", cid, i, 999, "0"); }},
        {"asking while in a clan", "ann",
         [&] {
             return Refused("addwantclanmember", {{"WantClanIndex", seededClan}});
         }},
        {"founding twice", "tester",
         [&] {
             return Refused("createclan", {{"ClanName", "Other"}, {"UserNickName", "x"}});
         }},
        {"founding without the gold", "cid",
         [&] {
             return Refused("createclan", {{"ClanName", "Other"}, {"UserNickName", "x"}});
         }},
        {"a master leaving with members", "tester",
         [&] {
             return Refused("leaveclan", {{"ClanIndex", i}}, "4");
         }},
    };
    for (const Case& forged : cases) {
        // Each case signs its own caller in, so the cases do not depend on their order.
        As(forged.m_Caller);
        EXPECT_TRUE(forged.m_Refused()) << forged.m_Name;
    }

    As("cid");
    // With the gold in hand, cid could found a clan, so the names below are what gets refused.
    m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Gold, kClanFoundingGold); });
    // Code 4 is for a name already taken, here "Crown" in other letters. Code 0 is for a name that
    // is not allowed: brackets, nothing at all, 13 letters, or a bad word.
    for (const auto& [name, code] : std::vector<std::pair<std::string, std::string>>{
             {"crown", "4"}, {"[Red]", "0"}, {"", "0"}, {"ThirteenLetrs", "0"}, {"fuck", "0"}}) {
        EXPECT_TRUE(Refused("createclan", {{"ClanName", name}, {"UserNickName", "x"}}, code)) << name;
    }
}

TEST_F(ClanCommands, ANameThatReadsAsAnOpenClansIsTaken) {
    FoundCrown();
    // Beside "Crown" and the seeded "Lanternhold", "Mossy Oaks", "은빛늑대단" and "さくら騎士団".
    const std::pair<const char*, const char*> names[]{
        {"Cro\u034Fwn", "0"},     {"Crown\uFE0F", "0"},
        {"Cr\uFE0Fown", "0"},     {"Crown\U000E0100x", "0"},
        {"Cro\uFFA0wn", "0"},     {"Cro\u17B4wn", "0"},
        {"Cro\u2800wn", "0"},     {"Cr\u043Ewn", "4"},
        {"\u0421rown", "4"},      {"\uFF23\uFF52\uFF4F\uFF57\uFF4E", "4"},
        {"Cro\u0301wn", "4"},     {"CROWN", "4"},
        {"\u039Cossy Oaks", "4"}, {"LanternhoId", "4"},
        {"은빛늑대단", "4"},      {"さくら騎士団", "4"},
        {"은빛 늑대단", "1"},     {"さくら忍者団", "1"},
        {"Crowns", "1"},          {"Mossy Elms", "1"},
    };
    for (int founder = 0; const auto& [name, code] : names) {
        // A new player for each name, because one who has founded a clan could not found the next.
        As(Format("founder {0}", founder++));
        m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Gold, kClanFoundingGold); });
        const ReplyPacket reply = m_Server.Send("createclan", {{"ClanName", name}, {"UserNickName", "x"}});
        EXPECT_EQ(reply.m_Result, code) << name;
        if (reply.IsOk()) {
            // An accepted name is kept exactly as it was typed; the likeness test does not alter
            // it.
            EXPECT_EQ(MyClan().Row().Text(1), name);
        }
    }
    // The founder after the restart is refused because of "Crowns", founded in the loop above, so
    // the check also covers names loaded from storage.
    m_Server.Restart();
    As("late founder");
    m_Server.Arrange([](Call& call) { call.account.Grant(Currency::Gold, kClanFoundingGold); });
    EXPECT_TRUE(Refused("createclan", {{"ClanName", "CROWNS"}, {"UserNickName", "x"}}, "4"));
}

TEST_F(ClanCommands, AnApplicantWhoJoinedElsewhereIsDroppedWhenAccepted) {
    FoundCrown();
    // This clan has room, and its seeded master accepts a request after a minute.
    const int seededClan = List().at(1).m_Index;
    const int cid = As("cid");
    // A player may wait at two clans at once; the first to accept him gets him.
    ASSERT_TRUE(m_Server.Send("addwantclanmember", {{"WantClanIndex", m_Index}}).IsOk());
    ASSERT_TRUE(m_Server.Send("addwantclanmember", {{"WantClanIndex", seededClan}}).IsOk());
    // Nobody accepts for "Crown" in this minute, so the seeded clan is first.
    m_Server.m_Clock.Advance(60);
    ASSERT_EQ(MyClan().Row().Int(0), seededClan);
    As("tester");
    // Clan indexes start at 1 and follow the order of the list, so the clan with index 5 stands at
    // position 4.
    EXPECT_TRUE(Clans().at(m_Index - 1).m_Applicants.empty()) << "joining drops his other requests";
    // The master answers too late: the request is gone and the player stays where he is.
    EXPECT_EQ(Lead("addclanmember", "AddMemberID", cid).m_Result, "0");
}

}  // namespace
}  // namespace crownlane::server
