#pragma once

#include "frame/GuiComponent.h"

namespace crownlane {

struct StoryQuestTable;

/// The lobby's card for the next chapter to reach or to claim. The hub's layout includes "StoryQuestPanel" for it.
class StoryQuestLobbyWindow : public GuiComponent {
public:
    void InitGUI() override;
    /// Moves on to the first chapter that is not yet reached or not yet claimed; without one the card goes.
    void UpdateWindow();
    void CloseWindow();
    void OpenStoryQuestWindow();

    void SetServerLastGetSQTIndex(int index) { m_ServerLastGetRewardSQTIndex = index; }
    /// Whether its stage is cleared and its reward not yet taken.
    bool IsReady(const StoryQuestTable& chapter) const;
    const StoryQuestTable* FindLastStoryQuestTable() const;
    int GetLeftGetableRewardCnt() const;

    /// The last chapter whose reward is taken.
    int m_ServerLastGetRewardSQTIndex = -1;

private:
    void UpdateLobbyNoticeCnt() const;

    const StoryQuestTable* m_pCurSQT = nullptr;
};

}  // namespace crownlane
