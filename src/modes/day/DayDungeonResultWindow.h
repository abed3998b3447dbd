#pragma once

#include "battle/hud/BattleResultWindow.h"

namespace crownlane {

struct ReplyPacket;

/// The result of a weekday dungeon, which the reply to "daydungeonclear" opens. It has no next stage: the row after
/// today's is the next day's dungeon.
class DayDungeonResultWindow final : public BattleResultWindow {
public:
    DayDungeonResultWindow() : BattleResultWindow("DayDungeonResultWindow", 9000, 1.5f) {}

    void RES_DayDungeonClear(const ReplyPacket& reply);

private:
    std::string StageName() const override;
    void RepeatIfWanted() override;
    void ClickRetryBtn() override;
    void ClickStageListBtn() override;
    void ClickLobbyBtn() override;
};

}  // namespace crownlane
