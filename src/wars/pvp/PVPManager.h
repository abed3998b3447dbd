#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace crownlane {

struct ReplyPacket;
class NewPVPCharSlot;

/// Drives a PvP battle: fields the holder's shown heroes, opens the stage and reports its start and its end.
class PVPManager : public Component {
public:
    void SetEnemyInfo(const NewPVPCharSlot& card);
    void OpenPvPStage();

    Routine REQ_StartPVP();
    void RES_StartPVP(const ReplyPacket& reply);
    Routine REQ_EndPVP();
    void RES_EndPVP(const ReplyPacket& reply);
};

}  // namespace crownlane
