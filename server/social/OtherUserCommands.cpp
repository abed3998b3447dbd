#include "server/core/Commands.h"
#include "server/social/ClanWorld.h"

namespace crownlane::server {
namespace {

enum FriendType { kFriend, kRequestFriend, kClanMember, kClanWantJoinUser, kLastFriendType = kClanWantJoinUser };

/// The hideout, cross-server, clan boss and mine figures stay 0 until those battles are fought.
void AddInfoRow(Reply& reply, const Call& call, const Account& player, int friendType) {
    const Progress& progress = player.m_Progress;
    const Decks& decks = player.m_Decks;
    const Belongings& owned = player.m_Belongings;
    const Membership clan = MembershipOf(call.world, player.m_Identity.m_ID, call.now);
    reply.AddRow(player.m_Identity.m_ID, player.m_NickName, clan.m_Level, clan.m_Name, progress.m_Exp,
                 progress.m_MasterCharIndex, progress.m_MasterGrade, 0, 0, 0, clan.m_JoinDay,
                 LastSeen(player, call.now), decks.m_MaxBattleRating, decks.m_BattleRating, decks.m_Party,
                 player.Char4Infos(), owned.m_PrincessCostume, owned.m_RovoduvadCostume, decks.m_Pet, owned.m_PetExp,
                 owned.m_Equipment, player.m_Greeting, friendType, 0, 0, 0, 0, 0, 0, 0, 0, 0, clan.m_Points, 0, 0);
}

/// The players of a kind that the server keeps for the caller: the caller's clan mates, or those who asked to join
/// the clan he leads. It keeps no friends or friend requests yet.
std::vector<int> PlayersOfKind(const Call& call, int friendType) {
    const Clan* clan = call.world.ClanOf(call.account.m_Identity.m_ID);
    std::vector<int> players;
    if (friendType == kClanMember && clan) {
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

void AddOtherUserCommands(Commands& commands) { commands.m_Game["otheruserinfo"] = OtherUserInfo; }

}  // namespace crownlane::server
