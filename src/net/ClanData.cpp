/*
 * Turns server rows into clan records and empties a record when the player has no clan. Fields are
 * found by position alone, and the two row layouts differ, so each reader fits only its own kind
 * of row. Members that a row doesn't carry keep their defaults.
 */
#include "net/ClanData.h"

#include "protocol/ReplyRow.h"

namespace crownlane {

// Field 2 is the security code here but the creation day in a list row, which shifts the fields
// after it.
ClanData ClanData::FromClanInfoRow(const ReplyRow& row) {
    ClanData clan;
    clan.m_ClanIndex = row.Int(0);
    clan.m_ClanName = row.Text(1);
    clan.m_ClanSecurityCode = row.Int(2);
    clan.m_ClanCreateDay = row.Text(3);
    clan.m_ClanLevel = row.Int(4);
    clan.m_ClanPoint = row.Int(5);
    clan.m_MemberCnt = row.Int(6);
    clan.m_MasterUserID = row.Text(7);
    clan.m_MasterUserNickName = row.Text(8);
    clan.m_CurRegAzitBattleUniqueIndex = row.Int(9);
    clan.m_CurRegAttackAzitIndex = row.Int(10);
    clan.m_CurRegAttackAzitLeftHP = row.Long(11);
    clan.m_CurRegAzitAttackMemberCnt = row.Int(12);
    clan.m_HaveAzitIndex = row.Int(13);
    clan.m_ClanNotice = row.Text(14);
    clan.m_CoMasterUserID = row.Text(15);
    clan.m_CoMasterUserNickName = row.Text(16);
    clan.m_iRubyDungeonGauge = row.Int(17);
    clan.m_iRubyDungeonLeftRuby = row.Int(18);
    return clan;
}

// A list row names the master by nickname only. The master's id stays empty, so IsMaster is false
// for every user on such a record.
ClanData ClanData::FromClanListRow(const ReplyRow& row) {
    ClanData clan;
    clan.m_ClanIndex = row.Int(0);
    clan.m_ClanName = row.Text(1);
    clan.m_ClanCreateDay = row.Text(2);
    clan.m_ClanLevel = row.Int(3);
    clan.m_ClanPoint = row.Int(4);
    clan.m_MemberCnt = row.Int(5);
    clan.m_iLastConnectTime = row.Int(6);
    clan.m_MasterUserNickName = row.Text(7);
    clan.m_HaveAzitIndex = row.Int(8);
    return clan;
}

void ClanData::ResetClanInfo() {
    m_ClanIndex = kNoClan;
    // Indices go back to -1, as 0 is not their empty value; the counts and points below go back to
    // 0.
    m_HaveAzitIndex = m_NewUserIndex = m_UserIndex = -1;
    m_ClanRanking = m_ClanSecurityCode = m_ClanLevel = m_ClanPoint = m_MemberCnt = 0;
    m_CurRegAzitBattleUniqueIndex = m_CurRegAttackAzitIndex = m_CurRegAzitAttackMemberCnt = 0;
    m_CurRegAttackAzitLeftHP = m_CurRegAttackAzitMaxHP = 0;
    for (std::string* text : {&m_ClanName, &m_ClanCreateDay, &m_MasterUserID, &m_MasterUserNickName}) text->clear();
}

}  // namespace crownlane
