#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Label;
class Sprite;
struct DayQuestTable;

/// One daily quest: its name and progress, its reward and its state.
class QuestListSlot : public Component {
public:
    void SetData(DayQuestTable& quest);
    void ClickGetRewardBtn();

    bool m_isUse = false;
    DayQuestTable* m_pDQT = nullptr;

private:
    void Awake() override;
    void UpdateWindow();

    Sprite* m_QuestTypeSprite = nullptr;
    Label* m_TitleLabel = nullptr;
    Sprite* m_RewardTypeSprite = nullptr;
    Label* m_RewardCntLabel = nullptr;
    Button* m_ClaimBtn = nullptr;
    Label* m_QuestStateLabel = nullptr;
    Node* m_CompleteMaskObj = nullptr;
};

}  // namespace crownlane
