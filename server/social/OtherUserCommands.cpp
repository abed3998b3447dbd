#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

constexpr int kLastFriendType = 3;

/// Nobody is in a clan yet, so the clan's fields are blank.
void AddInfoRow(Reply& reply, const Account& player, int friendType) {
    const Progress& progress = player.m_Progress;
    const Decks& decks = player.m_Decks;
    const Belongings& owned = player.m_Belongings;
    reply.AddRow(player.m_Identity.m_ID, player.m_NickName, 0, "", progress.m_Exp, progress.m_MasterCharIndex,
                 progress.m_MasterGrade, 0, 0, 0, "", player.m_Last.m_Login, decks.m_MaxBattleRating,
                 decks.m_BattleRating, decks.m_Party, player.Char4Infos(), owned.m_PrincessCostume,
                 owned.m_RovoduvadCostume, decks.m_Pet, owned.m_PetExp, owned.m_Equipment, player.m_Greeting,
                 friendType, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

/// An empty id asks for the caller's friends, requests or clan mates, of which the server keeps none yet.
Reply OtherUserInfo(Call& call) {
    const int friendType = call.Int("FriendType", 0, kLastFriendType);
    Reply reply;
    if (!call.Text("OtherUserIDArray").empty()) {
        AddInfoRow(reply, Found(call.world.Find(call.Int("OtherUserIDArray"))), friendType);
    }
    return reply;
}

}  // namespace

void AddOtherUserCommands(Commands& commands) { commands.m_Game["otheruserinfo"] = OtherUserInfo; }

}  // namespace crownlane::server
