#pragma once

#include <cstdint>
#include <string>

#include "net/ClanData.h"

namespace crownlane {

/// The identity and profile of the player, or of an entrant of a private hideout.
struct UserInfo {
    /// Leaves the clan, and resets the player's clan record too.
    void ResetClanInfo();

    /// Empty until the account is named.
    std::string m_NickName;
    std::string m_ID;
    std::string m_Email;
    bool m_Admin = false;
    /// Signs in to this account on another device: never log it.
    std::string m_SecurityCode;
    /// That of the most experienced hero ever fielded.
    float m_Exp = 0;
    /// The hero who stands for the player.
    int m_CurExpCharTableIndex = 0;
    int m_CurExpCharCurGrade = 0;
    int m_MaxBattleRating = 0;
    int m_BattleRating = 0;
    int m_StageStartCnt = 0;
    int m_iMaxClearNormalStageIndex = 0;
    int m_iMaxClearEliteStageIndex = 0;
    /// That of the cycle which the world map shows.
    int m_iMaxClearStageIndex = 0;
    std::string m_FriendMessage;
    std::string m_strChar4Infos;
    /// What a newcomer enters to name this player as recommender, and the player's index in cross-server lists.
    int m_RecomCode = 0;

    int m_MyClanIndex = kNoClan;
    std::string m_MyClanName;
    std::string m_ClanJoinDay;
    std::int64_t m_AzitBattlePoint = 0;
    int m_LastEnterAzitBattleUniqueIndex = 0;
    int m_AzitBattleEnterCnt = 0;

    // Lifetime earnings.
    std::int64_t FarmProfit = 0;
    std::int64_t LogBridgeProfit = 0;
    std::int64_t RaidProfit = 0;
    std::int64_t PvPProfit = 0;
    std::int64_t PasswordChestProfit = 0;
    std::int64_t TotalProfit = 0;
    std::int64_t AzitBattleProfit = 0;
    std::int64_t StageProfit = 0;
    std::int64_t AchieveProfit = 0;
    std::int64_t SellMITProfit = 0;
    std::int64_t OnlineRewardProfit = 0;
    std::int64_t ClanDayRewardProfit = 0;
    std::int64_t CashProfit = 0;

    // The private hideout.
    int m_CurRegPrivateAzitBattleUniqueIndex = 0;
    int m_CurRegAttackPrivateAzitIndex = 0;
    std::int64_t m_CurRegAttackPrivateAzitLeftHP = 0;
    std::int64_t m_CurRegAttackPrivateAzitMaxHP = 0;
    int m_HavePrivateAzitIndex = 0;
    int m_PrivateAzitAttackCnt = 0;
    int m_PrivateAzitWinCnt = 0;
};

}  // namespace crownlane
