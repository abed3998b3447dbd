#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/Window.h"
#include "tables/data/StageRecords.h"
#include "tables/data/WarRules.h"
#include "wars/logbridge/LogBridgeCharSlot.h"

namespace crownlane {

struct ReplyPacket;
class Button;
class Label;

/// The Logbridge: five players to beat within the bridge's hour, the attacks left, the gold for clearing it, and
/// the player's rank and point. The bridge's time runs on the device clock while the window is closed.
class LogbridgeWindow : public Window {
public:
    LogbridgeWindow() : Window("LogbridgeWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void Update() override;
    void UpdateWindow();

    /// An enemy card's battle button: the gates, then the deck window, and the enemy's heroes are asked for.
    void ClickBattle(LogBridgeCharSlot& card);
    void ClickRewardBtn();
    void ClickResetAttackCntBtn();
    bool isClear() const;
    /// The beaten flags as the last reply gave them.
    void SetCurDieState();
    /// The card order: the first five ids of the bridge's list.
    void MakeEnemySortIndex(std::string_view userIDs);
    /// The place of that enemy's card, or -1 when the bridge does not hold the player.
    int GetEnemySortIndex(std::string_view userID) const;
    /// An enemy card's attack once the deck window is open: the enemy's heroes are asked for.
    void ClickEnterBattle(LogBridgeCharSlot& card);

    Routine REQ_getlogbridgeinfo();
    void RES_getlogbridgeinfo(const ReplyPacket& reply);
    Routine REQ_getlogbridgereward();
    void RES_getlogbridgereward(const ReplyPacket& reply);
    Routine REQ_resetlogbridgeattackcnt();
    void RES_resetlogbridgeattackcnt(const ReplyPacket& reply);

    double m_BridgeElapsedTime = 0;
    /// The device's time up to which the time on the bridge has been counted.
    double m_LastCheckTime = 0;
    std::vector<std::string> m_SortLogBridgeEnemyUserIDList;
    std::string m_LogBridgeEnemyisDie;
    int m_LeftAttackCnt = 0;
    int m_iCurGoldReward = 0;
    int m_CurRanking = 0;
    int m_CurPoint = 0;
    bool m_ReqOnce = true;
    float m_fUpdateTime = 0;
    LogBridgeCharSlot m_LogBridgeMyCharSlot;
    std::array<LogBridgeCharSlot, kBridgeEnemyCount> m_LogBridgeEnemyCharSlot;

private:
    Routine Req_Info();
    void ShowEnemyCards(bool show);
    void UpdateLeftBattleTimeLabel();

    StageStateTable m_DeckStage{.m_UseMapIndex = 15};
    Button* m_RewardBtn = nullptr;
    Label* m_iCurGoldRewardLabel = nullptr;
    Node* m_ResetAttackCntBtn = nullptr;
};

/// "-" for 0, which means none.
std::string RankOrDash(int value);

}  // namespace crownlane
