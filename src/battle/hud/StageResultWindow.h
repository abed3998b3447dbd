#pragma once

#include "battle/hud/BattleResultWindow.h"

namespace crownlane {

struct ReplyPacket;

/// The result of a normal stage, which the reply to "stageclear" opens.
class StageResultWindow final : public BattleResultWindow {
public:
    StageResultWindow() : BattleResultWindow("StageResultWindow", 2000, 3) {}

    void InitGUI() override;
    void RES_StageClear(const ReplyPacket& reply);
    void ShowAutoCheckBox(bool visible);
    /// The entry that a won stage may offer.
    void StartCardGame();

    Node* m_RewardBox = nullptr;

private:
    std::string StageName() const override;
    void ShowOwnOutcome() override;
    /// Keeps the party as the area's deck, unless the area has one.
    void StageClearDeckSetting();
    void RepeatIfWanted() override;

    void ClickRetryBtn() override;
    void ClickNextStageBtn();
    void ClickStageListBtn() override;
    void ClickLobbyBtn() override;
    /// Leaves for the town, as the lobby button does.
    void ExitGame();
};

}  // namespace crownlane
