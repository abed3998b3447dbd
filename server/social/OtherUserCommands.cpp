/*
 * Answers the "otheruserinfo" command with rows about other players and gives other lists the
 * shared part of such a row. A request names either one player or a kind; for a kind,
 * `PlayersOfKind` collects the ids and a row is added for each account still found.
 * `OtherUserFields` builds the shared columns as a tuple, which `AddOtherUserRow` writes alone and
 * `AddInfoRow` extends with war and siege figures. The accounts and the world are only read here.
 */
#include <tuple>

#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/social/ClanWorld.h"
#include "server/social/OtherUserRows.h"

namespace crownlane::server {
namespace {

// The client sends these as numbers from 0 to 3, so their order matters. A kind added at the end
// must also become `kLastFriendType`, the upper bound that `OtherUserInfo` accepts.
enum FriendType { kFriend, kRequestFriend, kClanMember, kClanWantJoinUser, kLastFriendType = kClanWantJoinUser };

// The tuple holds copies, so it outlives the locals here. Its order is the order of the columns,
// and a change moves them in both kinds of row.
auto OtherUserFields(const Call& call, const Account& player) {
    const Progress& progress = player.m_Progress;
    const Decks& decks = player.m_Decks;
    const Belongings& owned = player.m_Belongings;
    const PlayerSieges& sieges = player.m_Sieges;
    const Membership clan = MembershipOf(call.world, player.m_Identity.m_ID, call.now);
    return std::tuple(player.m_Identity.m_ID, player.m_NickName, clan.m_Level, clan.m_Name, progress.m_Exp,
                      progress.m_MasterCharIndex, progress.m_MasterGrade, sieges.m_ClanAttackPoints,
                      sieges.m_ClanAttackBattle, sieges.ClanEntries(), clan.m_JoinDay, LastSeen(player, call.now),
                      decks.m_MaxBattleRating, decks.m_BattleRating, decks.m_Party, player.Char4Infos(),
                      owned.m_PrincessCostume, owned.m_RovoduvadCostume, decks.m_Pet, owned.m_PetExp, owned.m_Equipment,
                      player.m_Greeting);
}

/// The week's entries count only in the week of the last one.
ClanMember WarFigures(const Call& call, const Account& player) {
    // A player without a clan gets the figures of a blank member. With a clan, the member is
    // dereferenced unchecked, which relies on `ClanOf` giving a clan that lists the player.
    const Clan* clan = call.world.ClanOf(player.m_Identity.m_ID);
    ClanMember member = clan ? *clan->Member(player.m_Identity.m_ID) : ClanMember();
    // `member` is a copy, so the stored entries stay as they are when an old week's count is shown
    // as 0.
    if (member.m_WarWeek != WeekNumber(call.now)) member.m_WarWeekEntries = 0;
    return member;
}

/// The clan boss and mine figures stay 0 until those battles are fought.
void AddInfoRow(Reply& reply, const Call& call, const Account& player, int friendType) {
    const int points = MembershipOf(call.world, player.m_Identity.m_ID, call.now).m_Points;
    const ClanMember war = WarFigures(call, player);
    // These 13 fields follow the 22 shared ones, so a row has 35 columns. The zeros hold their
    // places, and dropping one would shift what comes after it.
    const auto rest =
        std::tuple(friendType, 0, 0, 0, war.m_WarPoints, war.m_WarEntries, war.m_WarLastBattle, war.m_WarWeekEntries,
                   player.m_Sieges.ClanEntriesInWeek(WeekNumber(call.now)), 0, points, 0, 0);
    std::apply([&reply](const auto&... fields) { reply.AddRow(fields...); },
               std::tuple_cat(OtherUserFields(call, player), rest));
}

/// The players of a kind that the server keeps for the caller: his friends, those who asked to be, his clan mates, or
/// those who asked to join the clan he leads.
std::vector<int> PlayersOfKind(const Call& call, int friendType) {
    // The ids are copied out in stored order. The caller's own id is among his clan mates, as
    // nothing filters it. Without a clan the list of mates is empty, whereas asking for applicants
    // without leading a clan fails.
    const Friendships& friendships = call.account.m_Friendships;
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    std::vector<int> players;
    if (friendType == kFriend) {
        players = friendships.m_Friends;
    } else if (friendType == kRequestFriend) {
        for (const FriendRequest& request : friendships.m_Requests) players.push_back(request.m_UserID);
    } else if (friendType == kClanMember && clan) {
        for (const ClanMember& member : clan->m_Members) players.push_back(member.m_UserID);
    } else if (friendType == kClanWantJoinUser) {
        Require(clan && clan->IsLeader(call.account.m_Identity.m_ID));
        for (const ClanApplicant& applicant : clan->m_Applicants) players.push_back(applicant.m_UserID);
    }
    return players;
}

/// An empty id asks for all the players of the kind.
Reply OtherUserInfo(Call& call) {
    const int friendType = call.Int("FriendType", 0, kLastFriendType);
    Reply reply;
    // Despite its name the argument is read as one number. A named player who is not found refuses
    // the command, while the list below skips ids without an account.
    if (!call.Text("OtherUserIDArray").empty()) {
        AddInfoRow(reply, call, Found(call.world.Find(call.Int("OtherUserIDArray"))), friendType);
        return reply;
    }
    for (const int userID : PlayersOfKind(call, friendType)) {
        if (const Account* player = call.world.Find(userID)) AddInfoRow(reply, call, *player, friendType);
    }
    return reply;
}

}  // namespace

void AddOtherUserRow(Reply& reply, const Call& call, const Account& player) {
    std::apply([&reply](const auto&... fields) { reply.AddRow(fields...); }, OtherUserFields(call, player));
}

void AddOtherUserCommands(Commands& commands) { commands.m_Game["otheruserinfo"] = OtherUserInfo; }

}  // namespace crownlane::server
