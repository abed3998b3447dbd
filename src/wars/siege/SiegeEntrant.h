#pragma once

#include <cstdint>
#include <string>

#include "wars/siege/SiegeMember.h"

namespace crownlane {

class Gauge;
class Label;
class Node;
struct ReplyRow;

/// One registered clan or player of a target, from a row of the detail reply.
struct SiegeEntrant {
    /// The clan's index, or the player's user index.
    int m_Index = 0;
    /// The player's user id.
    std::string m_ID;
    /// The clan's name, or the player's nickname.
    std::string m_Name;
    std::string m_MasterNickName;
    int m_Level = 0;
    std::int64_t m_Point = 0;
    int m_MemberCnt = 0;
    /// The boss's hit points left in this entrant's attack, and their maximum.
    std::int64_t m_LeftHP = 0;
    std::int64_t m_MaxHP = 0;
    /// Members who have attacked.
    int m_AttackerCnt = 0;
    int m_AttackCnt = 0;
    int m_WinCnt = 0;
    int m_ServerIndex = -1;
    /// The registration's own number, for the wars between servers.
    int m_EntryIndex = 0;
};

/// Reads a row by the member's layout; a field that is not a number throws `BadReply`.
SiegeEntrant ReadEntrant(const ReplyRow& row, const SiegeEntrantRow& layout);

/// More hit points left first: 1 when `a` has fewer left than `b`, -1 when more, 0 when equal.
int LeftHPSort(const SiegeEntrant& a, const SiegeEntrant& b);

/// One row of the registered list. A clan's row shows its level, name, master, members and attackers; a player's
/// shows his nickname, wins and attacks.
struct SiegeEntrantSlot {
    void Bind(Node& node);
    void SetData(const SiegeEntrant& entrant, SiegeOwner owner, bool own);

    bool m_isUse = false;
    Node* m_Node = nullptr;
    const SiegeEntrant* m_pEntrant = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_ClanLevel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanMasterNickName = nullptr;
    Label* m_ClanMemberCntLabel = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_CurRegAzitAttackMemberCntLabel = nullptr;
    Label* m_LeftHPLabel = nullptr;
    Gauge* m_ConquerGauge = nullptr;
};

}  // namespace crownlane
