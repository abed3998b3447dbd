/*
 * Plays the life of an account through a test server: login, the day change, access keys, names,
 * ranking, the move between worlds and storage. Commands go in as a client would send them, while
 * Arrange edits the account or world directly where playing up to a state would take too long.
 * Login also switches which player later calls speak for, so the order of logins matters in every
 * test with several players. Restart separates what is stored from what is merely held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "server/social/ClanWorld.h"
#include "server/social/FriendWorld.h"
#include "tables/data/AccountRules.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

TEST(ServerLogin, ANewAccountCanPlayAtOnce) {
    TestServer server;
    const LoginReply login = server.Login("newcomer");

    EXPECT_EQ(login.m_NickName, "");
    const auto decks = ReplyRow(login.m_Decks).Ints(0);
    // 480 numbers are 120 decks of four heroes. Decks 20 and 40 therefore begin at 80 and 160, and
    // both must already hold the party.
    ASSERT_EQ(decks.size(), 480u);
    for (const int deck : {20, 40}) EXPECT_EQ(WireText(std::span(decks).subspan(deck * 4, 4)), login.m_Party);
    std::vector<int> owned;
    // The party consists of exactly the heroes owned, in the same order, so a new player never
    // fields a hero he lacks.
    server.Send("getcharinven").ForEachRow([&owned](const ReplyRow& row) { owned.push_back(row.Int(2)); });
    EXPECT_EQ(WireText(owned), login.m_Party);

    EXPECT_GE(std::min({login.m_MaterialInvenLevel, login.m_KryptoniteMiningSeconds, login.m_TicketMiningSeconds}), 1);
    // The times since the last use start at half an hour or more.
    EXPECT_GE(login.m_SecondsSincePvP, 1800);
    EXPECT_GE(std::ranges::min(ReplyRow(login.m_SecondsSincePotions).Ints(0)), 1800);
    EXPECT_EQ(Split(login.m_AutoSettings, ';').size(), 11u);
}

TEST(ServerLogin, OnlyTheIdOrTheSecurityCodeOpensAnAccount) {
    TestServer server;
    const LoginReply first = server.Login("my-secret-device");
    server.Restart();
    // After the restart the account can be found only through what was stored.
    EXPECT_EQ(server.Login("my-secret-device").m_UserID, first.m_UserID);
    EXPECT_EQ(server.Login(first.m_SecurityCode).m_UserID, first.m_UserID);
    // The public user id, given as a credential, opens a different account.
    EXPECT_NE(server.Login(first.m_UserID).m_UserID, first.m_UserID);
    // Seeded players have an empty credential.
    EXPECT_EQ(server.Send("login", {{"GoogleID", "  "}}).m_Result, "0");

    // The backend goes first, so the file is closed before it is read.
    server.m_Backend.reset();
    const auto store = ReadFile(server.m_Folder.Path() / "store" / "accounts.sqlite");
    // Finding the code also proves that the search works on this file; otherwise the absence of
    // the device id would show nothing.
    EXPECT_NE(store->find(first.m_SecurityCode), std::string::npos);
    EXPECT_EQ(store->find("my-secret-device"), std::string::npos);
}

TEST(ServerLogin, EachDayPaysOneRewardAndResetsItsCounts) {
    TestServer server;
    // Adds one to the count at place 2, which is sent as "0,0,1" with the places before it filled
    // by zeros.
    server.Arrange([](Call& call) { call.account.m_Today.m_EliteEntries.Add(2); });
    const Account before = server.Me();
    const LoginReply again = server.Login();
    // The first login of the day is already past, so this one has no reward to name and leaves the
    // balances alone.
    EXPECT_EQ(again.m_DayRewardIndex, -1);
    EXPECT_EQ(again.m_EliteEntries, "0,0,1");
    EXPECT_EQ(server.Me().m_Balances, before.m_Balances);

    server.m_Clock.Advance(kSecondsPerDay);
    const LoginReply next = server.Login();
    const DayRewardTable& reward = *server.Tables().m_DRT.At(1);
    EXPECT_EQ(next.m_DayRewardIndex, reward.m_Index);
    // The reward may be paid in gold or in rubies; the sum holds for either.
    EXPECT_EQ(next.m_Gold + next.m_Rubies, before.Gold() + before.Rubies() + reward.RewardCnt);
    EXPECT_EQ(next.m_EliteEntries, "");
}

TEST(ServerAccess, ACommandNeedsTheLatestKeyOfItsOwnUser) {
    Commands commands = AllCommands();
    // The same command gets a different answer at the battle address, so the payload tells which
    // table of commands served it.
    commands.m_Battle["getcharinven"] = [](Call&) { return Row("battle"); };
    TestServer server(TestServer::kNewcomer, commands);
    const int me = server.m_UserID;
    const int staleKey = server.m_LoginKey;
    // Logging in again issues a new key, which makes the one copied before it stale.
    const int key = server.Login().m_LoginKey;
    const int other = std::stoi(server.Login("other").m_UserID);
    // The id just below the newcomer's belongs to a seeded player.
    const int seeded = me - 1;

    // Builds the request by hand, so that the user, the owner of the key and the key can disagree.
    const auto answer = [&server](int address, int user, int keyUser, int loginKey) {
        RequestPacket request;
        request.Add("select", "getcharinven").Add("UserID", user);
        request.Add("UserIDLoginKey", keyUser).Add("LoginKey", loginKey);
        return server.m_Backend->Answer(address, request);
    };
    EXPECT_TRUE(answer(0, me, me, key).IsOk());
    EXPECT_EQ(answer(kBattleAddress, me, me, key).m_Payload, "battle&");
    // The key is accepted here, but this address has no such command, which gives "error" and not
    // "keyerror".
    EXPECT_EQ(answer(kFiveWinAddress, me, me, key).m_Command, "error");
    // In turn: an outdated key, another user under my key, that user claiming my key as his,
    // another address, a seeded player with key 0, and a negative id.
    for (const ReplyPacket& reply :
         {answer(0, me, me, staleKey), answer(0, other, me, key), answer(0, other, other, key), answer(1, me, me, key),
          answer(0, seeded, seeded, 0), answer(0, -5, -5, key)}) {
        EXPECT_EQ(reply.m_Command, "keyerror");
    }
}

TEST(ServerAccounts, NamesAreCheckedAndARenameIsPaidFor) {
    TestServer server;
    const int recommender = server.m_UserID;
    server.Send("createnickname", {{"NickName", "Ada"}, {"RecomCode", ""}});
    server.Login("second");

    // "2" means the name is taken and "6" that it is not allowed. The signs & and ` are the ones
    // that end rows and fields in a reply, and "ThirteenChars" is one character too long.
    const std::pair<const char*, const char*> refusals[]{{"Ada", "2"},  {"Puddle", "2"},       {" ", "6"},
                                                         {"a&b", "6"},  {"a`b", "6"},          {"Admin", "6"},
                                                         {"[u]x", "6"}, {"ThirteenChars", "6"}};
    for (const auto& [name, code] : refusals) {
        EXPECT_TRUE(server.Refuses("createnickname", {{"NickName", name}, {"RecomCode", ""}}, code)) << name;
    }
    // Twelve syllables take 36 bytes in UTF-8, so the limit counts characters and not bytes.
    const char* twelve = "가나다라마바사아자차카타";
    EXPECT_EQ(server.Send("createnickname", {{"NickName", twelve}, {"RecomCode", recommender}}).Row().Text(1), twelve);
    // Naming the account a second time is no free rename.
    EXPECT_EQ(server.Send("createnickname", {{"NickName", "Free"}, {"RecomCode", ""}}).Row().Text(1), twelve);

    // The name is set before the price is taken, so this also shows that a refusal undoes a command.
    EXPECT_TRUE(server.Refuses("changenickname", {{"NickName", "Bea"}}));
    // Granting the difference sets the balance to exactly 1000, whatever it was before.
    server.Arrange([](Call& call) { call.account.Grant(Currency::Ruby, 1000 - call.account.Rubies()); });
    EXPECT_EQ(server.Send("changenickname", {{"NickName", "Bea"}}).m_Payload, "`Bea`0&");

    // The second player gave this account's id as his recommender, and the thanks arrive here by
    // mail.
    server.Login("tester");
    EXPECT_EQ(server.Me().m_Mails.back().m_Kind, "RecomFriend");
}

TEST(ServerAccounts, ANameShowsWhatItHolds) {
    // The refused names hold zero-width or direction signs, a soft hyphen, a tag character,
    // fillers, nothing but blanks, a control character or broken UTF-8. Inner spaces, accents and
    // other scripts are accepted.
    const std::pair<const char*, bool> names[]{
        {"Ada\u200B", false},
        {"\u200BAda", false},
        {"A\u200Dda", false},
        {"\u202EadA", false},
        {"Ada\u2066x\u2069", false},
        {"\uFEFFAda", false},
        {"Ad\u00ADa", false},
        {"\U000E0041Ada", false},
        {"\u3164", false},
        {"\u3000", false},
        {"\u00A0\u00A0", false},
        {"Ada\u3164", false},
        {"\u2800", false},
        {"A\u0085da", false},
        {"\xC3", false},
        {"Ada\xFF", false},
        {"홍길동", true},
        {"홍 길동", true},
        {"さくら", true},
        {"山田 花子", true},
        {"Ada", true},
        {"Ada Lovelace", true},
        {"Zoë", true},
    };
    for (const auto& [name, accepted] : names) {
        // A server for each name, so that no name is refused because an earlier case took it.
        TestServer server;
        const ReplyPacket reply = server.Send("createnickname", {{"NickName", name}, {"RecomCode", ""}});
        EXPECT_EQ(reply.m_Result, accepted ? "1" : "6") << name;
        // A refused name must leave the account unnamed.
        EXPECT_EQ(server.Me().m_NickName, accepted ? name : "") << name;
    }
}

TEST(ServerAccounts, ANameThatReadsAsATakenOneIsRefused) {
    TestServer server;
    // Beside the seeded "Puddle", "OldCrow", "Nettle", "こむぎ" and "감자대장".
    const std::pair<const char*, const char*> names[]{
        {"Pud\u034Fdle", "6"}, {"Puddle\uFE0F", "6"},
        {"Pu\uFE00ddle", "6"}, {"Puddle\U000E0100x", "6"},
        {"Pud\uFFA0dle", "6"}, {"Pud\u17B4dle", "6"},
        {"Pud\u2800dle", "6"}, {"Puddl\u0435", "2"},
        {"\u0420uddle", "2"},  {"\uFF30\uFF55\uFF44\uFF44\uFF4C\uFF45", "2"},
        {"Puddle\u0301", "2"}, {"Puddl\u00E9", "2"},
        {"PUDDLE", "2"},       {"puddle", "2"},
        {"PuddIe", "2"},       {"\u039FldCrow", "2"},
        {"\u039Dettle", "2"},  {"こむぎ", "2"},
        {"감자대장", "2"},     {"ごむぎ", "1"},
        {"감자대장님", "1"},   {"홍 길동", "1"},
        {"山田 花子", "1"},    {"Ada Lovelace", "1"},
        {"Puddles", "1"},
    };
    // An account can be named only once without paying, so each name gets its own player. The
    // numbers follow the list, and the steps below rely on it: player 23 holds "Ada Lovelace" and
    // player 24 "Puddles". Adding or moving a row above them shifts both.
    for (int player = 0; const auto& [name, code] : names) {
        server.Login(Format("player {0}", player++));
        const ReplyPacket reply = server.Send("createnickname", {{"NickName", name}, {"RecomCode", ""}});
        EXPECT_EQ(reply.m_Result, code) << name;
        EXPECT_EQ(server.Me().m_NickName, reply.IsOk() ? name : "") << name;
    }
    server.Login("player 0");
    // "OldCrow" in full-width letters: a rename passes the same check as a first name. The code
    // "2" shows that the name, not the price, is the reason.
    EXPECT_TRUE(server.Refuses("changenickname", {{"NickName", "\uFF2F\uFF4C\uFF44\uFF23\uFF52\uFF4F\uFF57"}}, "2"));
    // His own name, written anew.
    server.Login("player 23");
    server.Arrange([](Call& call) { call.account.Grant(Currency::Ruby, kRenamePrice); });
    // The new name reads the same as his old one, which must not count as taken by someone else.
    EXPECT_EQ(server.Send("changenickname", {{"NickName", "Ada lovelace"}}).Row().Text(1), "Ada lovelace");
    // A name given up is free for another, and those taken stay taken across a restart.
    server.Login("player 24");
    server.Arrange([](Call& call) { call.account.Grant(Currency::Ruby, kRenamePrice); });
    ASSERT_TRUE(server.Send("changenickname", {{"NickName", "Puddlers"}}).IsOk());
    server.Login("newcomer");
    EXPECT_TRUE(server.Send("createnickname", {{"NickName", "puddles"}, {"RecomCode", ""}}).IsOk());
    server.Restart();
    server.Login("late newcomer");
    // The first is held by player 24, the second by the newcomer who took it over, and the third
    // by player 23 in his new spelling.
    for (const char* taken : {"PUDDLERS", "Puddles", "Ada Lovelace"}) {
        EXPECT_TRUE(server.Refuses("createnickname", {{"NickName", taken}, {"RecomCode", ""}}, "2")) << taken;
    }
}

TEST(ServerAccounts, TheRankingStartsWithWhoeverCameFurthest) {
    TestServer server;
    // Puts the tester ahead of the seeded players.
    server.Arrange([](Call& call) { call.account.m_Progress.m_MaxClearNormalStage = 699; });
    const ReplyPacket ranking = server.Send("score");
    EXPECT_EQ(ranking.Row().Int(0), server.m_UserID);
    EXPECT_EQ(std::ranges::count(ranking.m_Payload, kRowEnd), 16);
}

TEST(ServerAccounts, AnAccountMovesToTheNewestWorldOnceWithAllItOwnsAndNothingItShared) {
    constexpr int kNewest = kWorldCount - 1;
    TestServer server(TestServer::kVeteran);
    // Both log in ahead of the move so that their ids are known; the plain Login that follows goes
    // back to the tester.
    server.Login("friend");
    const int friendID = server.m_UserID;
    server.Login("asked");
    const int askedID = server.m_UserID;
    server.Login();
    const int oldID = server.m_UserID;
    ASSERT_TRUE(server.Send("requestfriend", {{"FriendID", askedID}}).IsOk());
    // The friendship is made directly in the world, while the request above stays unanswered, so
    // the move has one tie of each kind to undo.
    server.Arrange([friendID](Call& call) {
        MakeFriends(call.world, call.account.m_Identity.m_ID, friendID);
        call.account.Deliver({.m_Message = "keep me"}, call.now);
    });
    // Taken after the mail is delivered, so the comparison covers that mail as well.
    const Account before = server.Me();
    // Copies the index out, because the clan itself belongs to the world and is reached only
    // inside Arrange. An empty result means no clan.
    const auto clanOf = [&server](int id) {
        std::optional<int> index;
        server.Arrange([&index, id](Call& call) {
            if (const Clan* clan = call.world.ClanOf(id)) index = clan->m_Index;
        });
        return index;
    };
    ASSERT_TRUE(clanOf(oldID)) << "the veteran starts in a seeded clan";

    ASSERT_EQ(server.Send("moveserver").m_Result, "1");
    // The old world has let him go, and the next command there is no longer his.
    EXPECT_EQ(server.Send("getmaillist").m_Command, "keyerror");
    // The old account is gone, so the ties it left are looked up from the other players' side.
    server.Login("friend");
    EXPECT_FALSE(server.Me().m_Friendships.IsFriend(oldID));
    EXPECT_FALSE(clanOf(oldID));
    server.Login("asked");
    EXPECT_FALSE(server.Me().m_Friendships.HasRequestFrom(oldID)) << "his request waits no more";

    server.Restart();
    // The same credential, now at the newest world, must open the moved account and not a fresh
    // one.
    const LoginReply arrived = server.Login("tester", kNewest);
    EXPECT_EQ(World::IndexOf(server.m_UserID), kNewest);
    const Account after = server.Me();
    EXPECT_EQ(after.m_Heroes, before.m_Heroes);
    EXPECT_EQ(after.m_Balances, before.m_Balances);
    EXPECT_EQ(after.m_Mails, before.m_Mails);
    EXPECT_EQ(after.m_Progress, before.m_Progress);
    EXPECT_EQ(after.m_Belongings, before.m_Belongings);
    EXPECT_EQ(after.m_NickName, before.m_NickName);
    EXPECT_EQ(arrived.m_SecurityCode, before.m_Identity.m_SecurityCode);
    EXPECT_TRUE(after.m_Friendships.m_Friends.empty());
    EXPECT_FALSE(clanOf(server.m_UserID));

    // Once: neither the moved account nor another of his, on any world, moves again.
    EXPECT_TRUE(server.Refuses("moveserver"));
    // On world 1 the same credential opens another account, and the move already made counts
    // against it too.
    server.Login("tester", 1);
    EXPECT_TRUE(server.Refuses("moveserver"));
    // The old world makes him a new account, under an id that was never anyone's.
    server.Restart();
    server.Login();
    // A greater id shows that the old one was not handed out again, even after a restart.
    EXPECT_GT(server.m_UserID, oldID);
}

TEST(ServerAccounts, AMasterWithMembersDoesNotMoveAway) {
    TestServer server(TestServer::kVeteran);
    // The veteran begins as a member of a seeded clan and has to leave it before he can found his
    // own.
    ASSERT_TRUE(server.Send("leaveclan").IsOk());
    const int clan = server.Send("createclan", {{"ClanName", "Crown"}, {"UserNickName", "x"}}).Row().Int(0);
    server.Login("ann");
    // Ann applies as herself; the login after that returns to the master, who is the one to be
    // refused.
    ASSERT_TRUE(server.Send("addwantclanmember", {{"WantClanIndex", clan}}).IsOk());
    const int ann = server.m_UserID;
    server.Login();
    // Adds Ann directly, so the clan has a member besides its master when he asks to move.
    server.Arrange([clan, ann](Call& call) { AddMember(call.world, call.world.EditClan(clan), ann, call.now); });
    EXPECT_TRUE(server.Refuses("moveserver"));
}

TEST(ServerAccounts, AllOfAnAccountSurvivesARestart) {
    TestServer server(TestServer::kVeteran);
    server.Arrange([](Call& call) { call.account.Deliver({.m_Message = "안녕"}, call.now); });
    const Account before = server.Me();
    // Makes sure the comparison below covers a well-filled account and not a nearly empty one.
    ASSERT_GT(before.m_Heroes.size(), 150u);
    server.Restart();
    EXPECT_TRUE(server.Me() == before);
}

TEST(ServerAccounts, OnlyAFreeHeroOutsideThePartyIsUsedUp) {
    TestServer server(TestServer::kVeteran);
    // Works on a copy, so the server's account stays as it was.
    Account account = server.Me();
    account.OwnedHero(10).m_Lock = Hero::kLocked;
    // A place in a deck does not protect a hero: he is used up and the place is emptied.
    account.m_Decks.m_Heroes[0] = 11;
    account.ConsumeHero(11);
    EXPECT_EQ(account.m_Decks.m_Heroes[0], kEmptySlot);
    // Refused in turn: a hero of the party, the locked one, and the one already used up.
    for (const int hero : {account.m_Decks.m_Party[0], 10, 11}) EXPECT_THROW(account.ConsumeHero(hero), Refusal);
}

}  // namespace
}  // namespace crownlane::server
