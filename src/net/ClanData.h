#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace crownlane {

class ReplyRow;

inline constexpr int kNoClan = -1;

/// A clan: the player's own, a row of the clan list, or an entrant of a siege.
struct ClanData {
    /// From the 19 fields of the "myclaninfo" reply. Both readers throw `BadReply`.
    static ClanData FromClanInfoRow(const ReplyRow& row);
    /// From the 9 fields of a row of the clan list or the clan search.
    static ClanData FromClanListRow(const ReplyRow& row);

    /// Back to no clan. The co-master, the notice, the clan boss, the mine and the player's own registrations stay.
    void ResetClanInfo();

    bool IsMaster(std::string_view userID) const { return !userID.empty() && userID == m_MasterUserID; }
    bool IsCoMaster(std::string_view userID) const { return !userID.empty() && userID == m_CoMasterUserID; }

    int m_ClanIndex = kNoClan;
    std::string m_ClanName;
    int m_ClanRanking = 0;
    /// Issued by the server, and sent back with every command that only the master or the co-master may give.
    int m_ClanSecurityCode = 0;
    std::string m_ClanCreateDay;
    int m_ClanLevel = 0;
    int m_ClanPoint = 0;
    int m_MemberCnt = 0;
    std::string m_MasterUserID;
    std::string m_MasterUserNickName;
    std::string m_CoMasterUserID;
    std::string m_CoMasterUserNickName;
    int m_iLastConnectTime = 0;
    std::string m_ClanNotice;

    // The clan hideout.
    int m_CurRegAzitBattleUniqueIndex = 0;
    int m_CurRegAttackAzitIndex = 0;
    std::int64_t m_CurRegAttackAzitLeftHP = 0;
    std::int64_t m_CurRegAttackAzitMaxHP = 0;
    int m_CurRegAzitAttackMemberCnt = 0;
    int m_HaveAzitIndex = -1;

    // The clan boss and the ruby mine.
    std::int64_t m_CurGuildBossLeftHP = 0;
    std::int64_t m_CurGuildBossMaxHP = 0;
    int m_iGuildBossAttackIndex = 0;
    int m_iRubyDungeonGauge = 0;
    int m_iRubyDungeonLeftRuby = 0;

    // The player's own registrations.
    int m_CurRegPrivateAzitBattleUniqueIndex = 0;
    int m_CurRegAttackPrivateAzitIndex = 0;
    int m_CurRegServer5WinBattleUniqueIndex = 0;
    int m_CurRegAttackServer5WinAzitIndex = 0;

    // An entrant of a cross-server battle.
    int m_NewClanIndex = -1;
    int m_ServerIndex = 0;
    int m_NewUserIndex = -1;
    int m_UserIndex = -1;
    std::string m_UserName;
};

}  // namespace crownlane
