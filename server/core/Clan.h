#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "server/core/Account.h"

namespace crownlane::server {

struct ClanMember {
    int m_UserID = 0;
    Moment m_JoinedAt = 0;
    /// The day of `m_Donations`, which start afresh on another.
    int m_DonationDay = 0;
    int m_Donations = 0;
    /// The last day on which the member took the clan's daily reward; 0 for never.
    int m_RewardDay = 0;
    /// What the member's donations have given the clan.
    int m_Points = 0;
    STORED_FIELDS(ClanMember, m_UserID, m_JoinedAt, m_DonationDay, m_Donations, m_RewardDay, m_Points);
};

struct ClanApplicant {
    int m_UserID = 0;
    Moment m_AskedAt = 0;
    STORED_FIELDS(ClanApplicant, m_UserID, m_AskedAt);
};

/// A clan of one world. It is closed once it has no members; its record stays, so its index is never given again.
struct Clan {
    bool IsOpen() const { return !m_Members.empty(); }
    bool IsFull() const;
    int Level() const;
    const ClanMember* Member(int userID) const;
    ClanMember* Member(int userID);
    bool HasApplicant(int userID) const;
    bool IsLeader(int userID) const { return userID == m_MasterID || userID == m_CoMasterID; }

    int m_Index = 0;
    std::string m_Name;
    std::string m_Notice;
    /// Proves that a leader's command was written with this clan in view. Never `kAnySecurityCode`.
    int m_SecurityCode = 0;
    Moment m_CreatedAt = 0;
    int m_Points = 0;
    int m_MasterID = 0;
    /// 0 while the seat is empty.
    int m_CoMasterID = 0;
    /// The master included, in the order they joined.
    std::vector<ClanMember> m_Members;
    std::vector<ClanApplicant> m_Applicants;
    /// How many of the seeded players' turns to ask to join this clan have passed.
    int m_SeededTurns = 0;
    STORED_FIELDS(Clan, m_Index, m_Name, m_Notice, m_SecurityCode, m_CreatedAt, m_Points, m_MasterID, m_CoMasterID,
                  m_Members, m_Applicants, m_SeededTurns);
};

/// The code that a client sends after its own role change, until it has read the clan again.
inline constexpr int kAnySecurityCode = 999;

/// A seeded player has no credential, and comes by every few hours on the world's clock.
bool IsSeededPlayer(const Account& player);
Moment LastSeen(const Account& player, Moment now);

}  // namespace crownlane::server
