#pragma once

#include "server/core/Call.h"
#include "server/core/Clan.h"

namespace crownlane::server {

/// Random, and never the code that stands for any.
int NewSecurityCode(Random& random);
/// Takes the player in, and drops the requests he made to any clan.
void AddMember(World& world, Clan& clan, int userID, Moment now);
/// A co-master who goes leaves the seat empty.
void RemoveMember(Clan& clan, int userID);
void DropApplicant(Clan& clan, int userID);
/// The latest connection of any member.
Moment LastConnection(const World& world, const Clan& clan, Moment now);

/// A player's clan as other commands show it; index -1 for none.
struct Membership {
    int m_Index = -1;
    std::string m_Name;
    int m_Level = 0;
    std::string m_JoinDay;
    /// What the player's donations have given the clan.
    int m_Points = 0;
    bool m_RewardWaits = false;
};
Membership MembershipOf(const World& world, int userID, Moment now);

/// Brings the seeded players' part in the clans up to the clock: a new world's clans are founded, seeded masters
/// answer the requests of a minute ago, and seeded players ask to join the clans that signed-in players lead.
void SettleClans(Call& call);

}  // namespace crownlane::server
