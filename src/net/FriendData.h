#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace crownlane {

class ReplyRow;

/// Which of the lists of other players a request asks for, or a row belongs to.
enum class FriendType { Friend, RequestFriend, ClanMember, ClanWantJoinUser };

/// Another player, as the server last reported them. `ReadShownParty` unpacks their heroes.
struct FriendData {
    /// From the 22 fields of a search result or a new friend. Both readers throw `BadReply`.
    static FriendData FromOtherUserRow(const ReplyRow& row);
    /// From the 35 fields of the "otheruserinfo" reply, which add the clan's records.
    static FriendData FromOtherUserInfoRow(const ReplyRow& row);

    std::string m_UserName;
    std::string m_UserID;
    float m_Exp = 0;
    int m_ExpCharTableIndex = 0;
    int m_ExpCharCurGrade = 0;
    /// Seconds on the server clock.
    int m_iLastConnectTime = 0;
    int m_ClanLevel = 0;
    std::string m_ClanName;
    std::string m_ClanJoinDay;
    std::int64_t m_AzitBattleAttackPoint = 0;
    int m_LastEnterAzitBattleUniqueIndex = 0;
    int m_AzitBattleEnterCnt = 0;
    int m_MaxBattleRating = 0;
    int m_CurBattleRating = 0;
    int m_CurPrincessCostumIndex = 0;
    int m_CurRovoduvadCostumIndex = 0;
    int m_iPetIndex = 0;
    float m_fPetExp = 0;
    std::string m_ArtifactState;
    /// The unique indexes of the four party slots.
    std::string m_CurSelectedChar;
    std::string m_strChar4Infos;
    std::string m_FriendMessage;
    /// When they took their PvP chair.
    int m_LastPvPChangeTime = 0;
    std::int64_t m_GuildBossPoint = 0;
    int m_GuildBossEnterCnt = 0;
    int m_LastEnterGuildBossUniqueIndex = 0;
    std::int64_t m_ServerBattleAttackPoint = 0;
    int m_ServerBattleEnterCnt = 0;
    int m_LastServerBattleUniqueIndex = 0;
    int m_ServerBattleWeekEnterCnt = 0;
    int m_AzitBattleWeekEnterCnt = 0;
    int m_GuildBossWeekEnterCnt = 0;
    int m_ClanPoint = 0;
    int m_iRubyDungeonGibuPoint = 0;
    int m_iRubyDungeonGetRubyCnt = 0;
};

/// Records are never edited, and outlive their list while a row or a question still shows them.
using FriendPtr = std::shared_ptr<const FriendData>;
using FriendList = std::vector<FriendPtr>;

/// Appends the record, dropping an older one of the same player.
void AddOrReplace(FriendList& list, FriendPtr player);

}  // namespace crownlane
