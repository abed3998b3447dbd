#pragma once

#include <array>

#include "frame/Window.h"

namespace crownlane {

class Heron;
class InGameCharStat;
class ItemSlot;
class SummonStoneSlot;
struct ReplyPacket;

/// The result of a normal stage, which the reply to "stageclear" opens.
class StageResultWindow final : public Window {
public:
    StageResultWindow() : Window("StageResultWindow") {}

    void InitGUI() override;
    /// Gives the party the battle's experience, so it is called once for each reply.
    void OpenWindow() override;
    void CloseWindow() override;
    void RES_StageClear(const ReplyPacket& reply);

    /// A null unit hides the card.
    void LinkStateWindow(Heron* unit, int card);
    void ShowAutoCheckBox(bool visible);

    Node* m_RewardBox = nullptr;

private:
    void ShowOutcome();
    void ShowRewards();
    /// Keeps the party as the area's deck, unless the area has one.
    void StageClearDeckSetting();
    void ProgressAuto();
    void RepeatIfWanted();

    void ClickRetryBtn();
    void ClickNextStageBtn();
    void ClickStageListBtn();
    void ClickLobbyBtn();

    std::array<InGameCharStat*, 4> m_InGameCharStatSlots{};
    std::array<ItemSlot*, 4> m_ResultObtainItemSlots{};
    SummonStoneSlot* m_DropSummonStoneSlot = nullptr;
    bool m_isClear = false;
};

}  // namespace crownlane
