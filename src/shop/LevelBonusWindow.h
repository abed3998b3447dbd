#pragma once

#include <array>
#include <string_view>

#include "frame/Window.h"

namespace crownlane {

class Label;
class LevelRewardSlot;
struct ReplyPacket;

/// The rewards for player levels, whose taken marks live in the records of LVB. The server decides and pays.
class LevelBonusWindow : public Window {
public:
    LevelBonusWindow() : Window("LevelBonusWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void ClickLobbyLevelBonusBtn() { OpenWindow(); }
    /// Redraws the cells and the lobby's badge; the lobby hub calls it at each opening.
    void UpdateList();
    /// A record is taken only when its element is "1".
    void GetLevelBonusStateString(std::string_view state);
    void ClickLevelBonusResetBtn();

    Routine REQ_GetLevelBonus(int index);
    void RES_GetLevelBonus(const ReplyPacket& reply);
    Routine REQ_ResetLevelBonus();
    void RES_ResetLevelBonus(const ReplyPacket& reply);

private:
    std::array<LevelRewardSlot*, 15> m_SlotList{};
    Label* m_LobbyNoticeCntLabel = nullptr;
    Node* m_LobbyNoticeCntLabelRoot = nullptr;
    Node* m_LeftResetBtnObj = nullptr;
    Label* m_LeftResetCntLabel = nullptr;
};

}  // namespace crownlane
