#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "net/FriendData.h"

namespace crownlane {

struct ReplyPacket;

/// Drives a Logbridge battle: fetches the attacked enemy's heroes, opens the stage and reports its start and end.
class LogBridgeManager : public Component {
public:
    void GetLogbridgeEnemyInfo(int attackIndex, FriendPtr enemy);
    /// The deck window's enter button; it waits until the chosen enemy's heroes have arrived.
    void OpenLogBridgeStage();

    Routine REQ_getlogbridgeenemycharinfo(std::string enemyUserID);
    void RES_getlogbridgeenemycharinfo(const ReplyPacket& reply);
    Routine REQ_startlogbridge();
    void RES_startlogbridge(const ReplyPacket& reply);
    Routine REQ_endlogbridge();
    void RES_endlogbridge(const ReplyPacket& reply);

    int m_AttackIndex = 0;
    FriendPtr m_CurSelectedEnemyData;
    /// The chosen enemy's heroes are in the battle's enemy group.
    bool m_EnemyReady = false;
};

}  // namespace crownlane
