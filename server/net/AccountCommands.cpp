#include <algorithm>

#include "base/Parse.h"
#include "server/core/Backend.h"
#include "server/core/Commands.h"
#include "server/net/NameCheck.h"
#include "server/social/ClanWorld.h"
#include "server/social/FriendWorld.h"
#include "tables/data/AccountRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kNameTaken = "2";
constexpr const char* kNameRefused = "6";
constexpr int kLongestName = 12;
constexpr int kLastLanguage = 2;
constexpr int kRecommenderRubies = 100;
constexpr size_t kRankingLength = 16;

/// Refuses a name that cannot be shown as it was typed, or that passes for the game's own.
std::string CheckedName(const Call& call, const char* codeWhenUnfit) {
    std::string name = call.PlayerText("NickName");
    const auto letters = std::ranges::count_if(name, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    // Labels read square brackets as colour marks.
    const bool plain = name == Trim(call.Text("NickName")) && name.find_first_of("[]") == std::string::npos;
    Require(plain && ShowsAsWritten(name) && letters <= kLongestName && name != Mail().m_From, codeWhenUnfit);
    // A player may write his own name anew, in another case say.
    Require(!call.world.NicknameTaken(name, call.account.m_Identity.m_ID), kNameTaken);
    return name;
}

Reply CreateNickname(Call& call) {
    Account& account = call.account;
    // A player whose first reply was lost asks again, and is told the name they have.
    if (!account.m_NickName.empty()) return Row("", account.m_NickName);
    account.m_NickName = CheckedName(call, kNameRefused);

    const int recommender = ParseInt(call.Text("RecomCode")).value_or(0);
    if (recommender != account.m_Identity.m_ID && call.world.Find(recommender)) {
        const Mail thanks{.m_Kind = "RecomFriend", .m_Amount = kRecommenderRubies};
        call.world.Edit(recommender).Deliver(thanks, call.now);
        account.Deliver(thanks, call.now);
    }
    return Row("", account.m_NickName);
}

Reply ChangeNickname(Call& call) {
    call.account.m_NickName = CheckedName(call, kResultFailed);
    call.account.Pay(Currency::Ruby, kRenamePrice);
    return Row("", call.account.m_NickName, call.account.Rubies());
}

Reply ChangeLanguage(Call& call) {
    call.account.m_Language = call.Int("SelectedLanguageIndex", 0, kLastLanguage);
    return Row("", call.account.m_Language);
}

/// The newest world, to which a player may move one of his accounts, once.
constexpr int kNewestWorld = kWorldCount - 1;

/// What of the account goes with it: all that the player owns, and none of what he shares with the world he leaves.
Account Emigrant(const Account& account, int newID) {
    Account moved = account;
    moved.m_Identity.m_ID = newID;
    moved.m_Friendships = {};
    moved.m_JoinsSeededClan = false;
    moved.m_PvPChair = {};
    moved.m_Sieges = {};
    moved.m_Wars = {};
    moved.m_RankedScores.clear();
    moved.m_WorldBoss = {};
    moved.m_BossFight = {};
    moved.m_Boards = {};
    moved.m_Bridge = {};
    moved.m_StartedStage = {};
    moved.m_Today.m_RaidFriends.clear();
    return moved;
}

constexpr std::string_view kRequestsFrom = "friend requests from";

/// The players by those whose friend requests wait on them.
Mark::Keys RequestsFrom(const Account& player) {
    Mark::Keys askers;
    for (const FriendRequest& request : player.m_Friendships.m_Requests) askers.push_back(request.m_UserID);
    return askers;
}

/// Ends the player's clan membership, requests and friendships in his world, as leaving them would.
void LeaveWorld(Call& call) {
    World& world = call.world;
    const int me = call.account.m_Identity.m_ID;
    for (const Clan* clan : world.Clans()) {
        if (clan->Member(me)) {
            // A master hands his clan over before he leaves it.
            Require(clan->m_MasterID != me || clan->m_Members.size() == 1);
            RemoveMember(world.EditClan(clan->m_Index), me);
        }
        if (clan->HasApplicant(me)) DropApplicant(world.EditClan(clan->m_Index), me);
    }
    for (const int friendID : std::vector(call.account.m_Friendships.m_Friends)) EndFriendship(world, me, friendID);
    for (const Account* player : world.Marked(kRequestsFrom, RequestsFrom, me, me)) {
        std::erase_if(world.Edit(player->m_Identity.m_ID).m_Friendships.m_Requests,
                      [me](const FriendRequest& request) { return request.m_UserID == me; });
    }
}

/// Moves the account to the newest world. A player moves one account of all his worlds there, once, and never onto
/// one that he has there already.
Reply MoveServer(Call& call) {
    Require(call.world.Index() != kNewestWorld);
    const World& newest = call.realm->WorldAt(kNewestWorld);
    Require(!newest.FindByCredential(call.account.m_Identity.m_Credential));
    Require(call.account.m_NickName.empty() || !newest.NicknameTaken(call.account.m_NickName));

    LeaveWorld(call);
    Account& arrived = call.realm->Admit(kNewestWorld);
    arrived = Emigrant(call.account, arrived.m_Identity.m_ID);
    call.world.Depart(call.account.m_Identity.m_ID);
    return Row("");
}

constexpr std::string_view kFurthest = "furthest floor";

int FloorOf(const Account& player) { return player.m_Progress.m_MaxClearNormalStage + 1; }

/// The players by the floor they have come to, the furthest first.
std::optional<std::int64_t> Furthest(const Account& player) { return -std::int64_t{FloorOf(player)}; }

/// The players who have come furthest, each with their floor and a play time, which is not kept; of those on the
/// same floor, the older accounts.
Reply Score(Call& call) {
    Reply reply;
    for (const Account* player : call.world.Leading(kFurthest, Furthest, kRankingLength)) {
        reply.AddRow(player->m_Identity.m_ID, FloorOf(*player), 0);
    }
    return reply;
}

}  // namespace

void AddAccountCommands(Commands& commands) {
    commands.m_Game["createnickname"] = CreateNickname;
    commands.m_Game["changenickname"] = ChangeNickname;
    commands.m_Game["changelanguage"] = ChangeLanguage;
    commands.m_Game["moveserver"] = MoveServer;
    commands.m_Game["score"] = Score;
    commands.m_Marks.emplace(kFurthest, Furthest);
    commands.m_Marks.emplace(kRequestsFrom, RequestsFrom);
}

}  // namespace crownlane::server
