/*
 * Answers questions about a clan's members, applicants and size from its own lists, and works out
 * when a player was last seen: from the stored times, or for a seeded player from the clock and
 * the id alone.
 */
#include "server/core/Clan.h"

#include <algorithm>
#include <utility>

#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

/// A seeded player comes by once in this span, at an hour of its own.
constexpr Moment kSeededVisitSpan = 3 * 60 * 60;

}  // namespace

bool Clan::IsFull() const { return m_Members.size() >= static_cast<size_t>(kClanMaxMembers); }

int Clan::Level() const { return ClanLevelOfPoints(m_Points); }

const ClanMember* Clan::Member(int userID) const {
    const auto found = std::ranges::find(m_Members, userID, &ClanMember::m_UserID);
    return found == m_Members.end() ? nullptr : &*found;
}

// The as_const picks the const overload; without it this would call itself without end.
ClanMember* Clan::Member(int userID) { return const_cast<ClanMember*>(std::as_const(*this).Member(userID)); }

bool Clan::HasApplicant(int userID) const {
    return std::ranges::find(m_Applicants, userID, &ClanApplicant::m_UserID) != m_Applicants.end();
}

bool IsSeededPlayer(const Account& player) { return player.m_Identity.m_Credential.empty(); }

Moment LastSeen(const Account& player, Moment now) {
    if (!IsSeededPlayer(player)) return std::max(player.m_Last.m_Login, player.m_Last.m_Seen);
    constexpr Moment kSpread = 977;
    // For player 1 at 100000, 100977 % 10800 is 3777, so the last visit was at 96223, and it stays
    // so until the next one at 107023.
    return now - (now + kSpread * player.m_Identity.m_ID) % kSeededVisitSpan;
}

}  // namespace crownlane::server
