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
    /// Tries at the clan boss; refilled every so often from the last refill, which is 0 until the member first looks.
    int m_BossTries = 0;
    Moment m_BossRefill = 0;
    /// The ruby mine: the member's level, from 0, the medals given and the rubies won.
    int m_MineLevel = 0;
    int m_MineMedals = 0;
    int m_MineRubies = 0;
    /// The cross-server battle: the damage the member dealt, his entries, those of the week `m_WarWeek`, and the
    /// battle of his last entry.
    std::int64_t m_WarPoints = 0;
    int m_WarEntries = 0;
    int m_WarWeek = 0;
    int m_WarWeekEntries = 0;
    int m_WarLastBattle = 0;
    STORED_FIELDS(ClanMember, m_UserID, m_JoinedAt, m_DonationDay, m_Donations, m_RewardDay, m_Points, m_BossTries,
                  m_BossRefill, m_MineLevel, m_MineMedals, m_MineRubies, m_WarPoints, m_WarEntries, m_WarWeek,
                  m_WarWeekEntries, m_WarLastBattle);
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
    /// Proves that a leader's command was written with this clan in view. Never `kAnyClanSecurityCode`.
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
    /// The clan boss now fought, by its index, and the damage it has taken.
    int m_BossIndex = 0;
    std::int64_t m_BossDamage = 0;
    /// Up to when the seeded members' fights are counted in; 0 until the clan first looks at its boss.
    Moment m_BossSettled = 0;
    /// The ruby mine's gauge, its rubies left, and up to when the seeded members' donations are counted in.
    int m_MineGauge = 0;
    int m_MineStock = 0;
    Moment m_MineSettled = 0;
    /// The clan's registration at the hideouts, and the hideout it holds.
    SiegeEntry m_Siege;
    SiegeHold m_Held;
    STORED_FIELDS(Clan, m_Index, m_Name, m_Notice, m_SecurityCode, m_CreatedAt, m_Points, m_MasterID, m_CoMasterID,
                  m_Members, m_Applicants, m_SeededTurns, m_BossIndex, m_BossDamage, m_BossSettled, m_MineGauge,
                  m_MineStock, m_MineSettled, m_Siege, m_Held);
};

/// A seeded player has no credential, and comes by every few hours on the world's clock.
bool IsSeededPlayer(const Account& player);
Moment LastSeen(const Account& player, Moment now);

}  // namespace crownlane::server
