/*
 * Builds player records from server rows and keeps lists of them free of double entries. The
 * longer info row starts with the same fields as the short one, so its reader calls the short
 * reader first and adds the rest. Fields are found by position, so a change to the shared part
 * affects both.
 */
#include "net/FriendData.h"

#include "protocol/ReplyRow.h"

namespace crownlane {

FriendData FriendData::FromOtherUserRow(const ReplyRow& row) {
    FriendData player;
    player.m_UserID = row.Text(0);
    player.m_UserName = row.Text(1);
    player.m_ClanLevel = row.Int(2);
    player.m_ClanName = row.Text(3);
    player.m_Exp = row.Float(4);
    player.m_ExpCharTableIndex = row.Int(5);
    player.m_ExpCharCurGrade = row.Int(6);
    player.m_AzitBattleAttackPoint = row.Long(7);
    player.m_LastEnterAzitBattleUniqueIndex = row.Int(8);
    player.m_AzitBattleEnterCnt = row.Int(9);
    player.m_ClanJoinDay = row.Text(10);
    player.m_iLastConnectTime = row.Int(11);
    player.m_MaxBattleRating = row.Int(12);
    player.m_CurBattleRating = row.Int(13);
    player.m_CurSelectedChar = row.Text(14);
    player.m_strChar4Infos = row.Text(15);
    player.m_CurPrincessCostumIndex = row.Int(16);
    player.m_CurRovoduvadCostumIndex = row.Int(17);
    player.m_iPetIndex = row.Int(18);
    player.m_fPetExp = row.Float(19);
    player.m_ArtifactState = row.Text(20);
    player.m_FriendMessage = row.Text(21);
    return player;
}

// Fields 0 to 21 are read by the shared reader and the additions begin at 23; field 22 is not
// read. Records made from the short row keep their defaults for these members.
FriendData FriendData::FromOtherUserInfoRow(const ReplyRow& row) {
    FriendData player = FromOtherUserRow(row);
    player.m_GuildBossPoint = row.Long(23);
    player.m_GuildBossEnterCnt = row.Int(24);
    player.m_LastEnterGuildBossUniqueIndex = row.Int(25);
    player.m_ServerBattleAttackPoint = row.Long(26);
    player.m_ServerBattleEnterCnt = row.Int(27);
    player.m_LastServerBattleUniqueIndex = row.Int(28);
    player.m_ServerBattleWeekEnterCnt = row.Int(29);
    player.m_AzitBattleWeekEnterCnt = row.Int(30);
    player.m_GuildBossWeekEnterCnt = row.Int(31);
    player.m_ClanPoint = row.Int(32);
    player.m_iRubyDungeonGibuPoint = row.Int(33);
    player.m_iRubyDungeonGetRubyCnt = row.Int(34);
    return player;
}

// Players are matched by user id, and a replaced one moves to the end: A, B, C with a new B
// becomes A, C, B. Neither the new pointer nor a listed one may be null, since the comparison
// reads through both.
void AddOrReplace(FriendList& list, FriendPtr player) {
    std::erase_if(list, [&player](const FriendPtr& listed) { return listed->m_UserID == player->m_UserID; });
    // The move has to come after the erase, which still reads the id through this pointer.
    list.push_back(std::move(player));
}

}  // namespace crownlane
