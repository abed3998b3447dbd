/*
 * Keeps the friendships between seeded and signed-in players moving with the clock. SettleFriends
 * visits the caller and the players whom FriendsDue marks as due: seeded players accept requests
 * that have waited long enough, newcomers get their starting friends, and the caller's missed
 * turns are caught up. A friendship is stored on both accounts, so it is made and ended through
 * MakeFriends and EndFriendship, which write both sides. A request is stored only with the player
 * who was asked. FriendsDue and SettleFriends must agree on what counts as work, or a player's
 * turn is passed over.
 */
#include "server/social/FriendWorld.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

#include "server/core/Clan.h"
#include "server/core/Economy.h"

namespace crownlane::server {
namespace {

constexpr Moment kSeededAnswerDelay = 60;
constexpr Moment kFirstSeededRequest = 3 * 60;
constexpr Moment kSeededRequestSpan = 30 * 60;
constexpr size_t kMostSeededWaiting = 3;

void DropRequest(Account& player, int fromID) {
    std::erase_if(player.m_Friendships.m_Requests,
                  [fromID](const FriendRequest& request) { return request.m_UserID == fromID; });
}

// Can be repeated without harm: the request goes if there is one, and a friend already listed
// isn't added twice.
void AddFriendTo(Account& player, int friendID) {
    DropRequest(player, friendID);
    if (!player.m_Friendships.IsFriend(friendID)) player.m_Friendships.m_Friends.push_back(friendID);
}

/// Takes in whoever asked a minute ago, while both have room; the others wait.
void AcceptRequests(World& world, const Account& seeded, Moment now) {
    // A copy, since MakeFriends erases the accepted request from the list itself.
    for (const FriendRequest& request : std::vector(seeded.m_Friendships.m_Requests)) {
        const Account* asker = world.Find(request.m_UserID);
        // Looked up again each time round, because the friendship just made may have taken the
        // last place.
        const Account& me = Found(world.Find(seeded.m_Identity.m_ID));
        if (request.m_AskedAt + kSeededAnswerDelay > now || !asker) continue;
        if (HasRoomForFriend(me) && HasRoomForFriend(*asker)) {
            MakeFriends(world, seeded.m_Identity.m_ID, request.m_UserID);
        }
    }
}

/// A seeded player with room who is neither a friend of the player nor asked by or of him.
std::vector<const Account*> SeededStrangers(const World& world, const Account& player) {
    const int id = player.m_Identity.m_ID;
    std::vector<const Account*> strangers;
    for (const Account* other : world.SeededPlayers()) {
        const Friendships& theirs = other->m_Friendships;
        // One side is enough for friendship, which both accounts hold, but requests have to be
        // looked for on each side.
        if (theirs.IsFriend(id) || theirs.HasRequestFrom(id)) continue;
        if (player.m_Friendships.HasRequestFrom(other->m_Identity.m_ID) || !HasRoomForFriend(*other)) continue;
        strangers.push_back(other);
    }
    return strangers;
}

}  // namespace

void CatchUpSeededTurns(World& world, int userID, Moment now) {
    const Account& found = Found(world.Find(userID));
    if (IsSeededPlayer(found)) return;
    const Friendships& friendships = found.m_Friendships;
    // Without a first login there is no moment to count the turns from.
    if (friendships.m_FirstLogin == 0) return;
    const Moment first = friendships.m_FirstLogin + kFirstSeededRequest;
    // 100 minutes after the first login, 97 have passed since `first`, so 1 + 97 / 30 gives 4
    // turns: at minutes 3, 33, 63 and 93.
    const int turns = now < first ? 0 : 1 + static_cast<int>((now - first) / kSeededRequestSpan);
    if (turns <= friendships.m_SeededTurns) return;
    // Each turn, one seeded player asks, unless enough are waiting already.
    Account& player = world.Edit(found.m_Identity.m_ID);
    // `turn` refers to the stored counter, so progress is kept as the loop runs, and skipped turns
    // are used up as well.
    for (int& turn = player.m_Friendships.m_SeededTurns; turn < turns; ++turn) {
        if (player.m_Friendships.m_Requests.size() >= kMostSeededWaiting || !HasRoomForFriend(player)) continue;
        // Built anew each turn, which leaves out those who asked in the turns before.
        const std::vector<const Account*> strangers = SeededStrangers(world, player);
        if (strangers.empty()) continue;
        // Player 7 at turn 2 with five strangers gets place (7 + 2) % 5 = 4, the last of them.
        const Account* asker = strangers[static_cast<size_t>(player.m_Identity.m_ID + turn) % strangers.size()];
        player.m_Friendships.m_Requests.push_back({asker->m_Identity.m_ID, first + turn * kSeededRequestSpan});
    }
}

namespace {

std::int64_t StrengthGap(const Account& one, const Account& other) {
    return std::abs(one.m_Decks.m_BattleRating - other.m_Decks.m_BattleRating);
}

/// Befriends the seeded players with room who stand nearest the player's strength.
void SeedStartingFriends(World& world, const Account& found) {
    const int id = found.m_Identity.m_ID;
    std::vector<const Account*> seeded;
    for (const Account* other : world.SeededPlayers()) {
        if (HasRoomForFriend(*other) && !found.m_Friendships.IsFriend(other->m_Identity.m_ID)) {
            seeded.push_back(other);
        }
    }
    // Stable, so players equally far from the player's strength keep the order in which the world
    // lists them.
    std::ranges::stable_sort(seeded, {}, [&found](const Account* other) { return StrengthGap(found, *other); });
    const size_t count = std::min(seeded.size(), static_cast<size_t>(found.m_Friendships.m_StartingFriends));
    std::vector<int> chosen;
    // IDs rather than pointers are carried past the edits that follow.
    for (size_t place = 0; place < count; ++place) chosen.push_back(seeded[place]->m_Identity.m_ID);
    // Set to zero even when fewer friends were found than wished for, so that FriendsDue stops
    // marking the player and the gift comes once.
    world.Edit(id).m_Friendships.m_StartingFriends = 0;
    for (const int friendID : chosen) MakeFriends(world, id, friendID);
}

}  // namespace

bool HasRoomForFriend(const Account& player) {
    return player.m_Friendships.m_Friends.size() < static_cast<size_t>(kMaxFriends);
}

// Room isn't checked here. Dropping requests on both sides also clears a pair who had asked each
// other.
void MakeFriends(World& world, int userID, int otherID) {
    AddFriendTo(world.Edit(userID), otherID);
    AddFriendTo(world.Edit(otherID), userID);
}

void EndFriendship(World& world, int userID, int otherID) {
    for (const auto& [id, other] : {std::pair{userID, otherID}, std::pair{otherID, userID}}) {
        // An account that is gone is passed over, and the other side still loses the friend.
        if (!world.Find(id)) continue;
        std::erase(world.Edit(id).m_Friendships.m_Friends, other);
    }
}

std::optional<std::int64_t> FriendsDue(const Account& player) {
    const Friendships& friendships = player.m_Friendships;
    if (IsSeededPlayer(player)) {
        if (friendships.m_Requests.empty()) return std::nullopt;
        Moment oldest = friendships.m_Requests.front().m_AskedAt;
        // A request that can't be accepted yet stays in the list, so its player remains due on
        // each pass. A request made at 1000 is due from 1060.
        for (const FriendRequest& request : friendships.m_Requests) oldest = std::min(oldest, request.m_AskedAt);
        return oldest + kSeededAnswerDelay;
    }
    // The lowest value there is, so it lies within the range that SettleFriends asks for at any
    // clock.
    if (friendships.m_StartingFriends > 0) return std::numeric_limits<std::int64_t>::min();
    return std::nullopt;
}

void SettleFriends(Call& call) {
    World& world = call.world;
    const int callerID = call.account.m_Identity.m_ID;
    // The caller is included whether marked or not, since his turns are caught up here. The set
    // keeps him from being visited twice.
    std::set<int> ids{callerID};
    for (const Account* player :
         world.Marked(kFriendsDue, FriendsDue, std::numeric_limits<std::int64_t>::min(), call.now)) {
        ids.insert(player->m_Identity.m_ID);
    }
    // Each is found afresh, since settling one may have changed another.
    for (const int id : ids) {
        const Account* player = world.Find(id);
        if (IsSeededPlayer(*player)) {
            if (!player->m_Friendships.m_Requests.empty()) AcceptRequests(world, *player, call.now);
        } else {
            if (player->m_Friendships.m_StartingFriends > 0) SeedStartingFriends(world, *player);
            // The others' turns wait for them to be read: an idle hour costs the next command nothing of them.
            if (id == callerID) CatchUpSeededTurns(world, id, call.now);
        }
    }
}

}  // namespace crownlane::server
