#pragma once

#include "server/core/Call.h"

namespace crownlane::server {

bool HasRoomForFriend(const Account& player);
/// Makes two players friends of each other, and drops the requests between them.
void MakeFriends(World& world, int userID, int otherID);
/// Ends a friendship on both sides.
void EndFriendship(World& world, int userID, int otherID);
/// Brings the seeded players' part in friendships up to the clock: a seeded player accepts a request a minute after
/// it while he has room, and a newcomer gets his starting friends. It looks only at those that `FriendsDue` marks due,
/// and catches up the seeded players' turns to ask the caller (`CatchUpSeededTurns`).
void SettleFriends(Call& call);
/// Seeded players ask each signed-in player to be friends, first three minutes after his first login and then each
/// half hour while fewer than three wait. The turns that have come due are taken only when a command reads the
/// player's waiting requests, all at once, each at the moment it came due.
void CatchUpSeededTurns(World& world, int userID, Moment now);
/// From when the pass has work with the player: a seeded player's oldest request to answer, or a newcomer's starting
/// friends.
std::optional<std::int64_t> FriendsDue(const Account& player);
inline constexpr std::string_view kFriendsDue = "friends due";

}  // namespace crownlane::server
