/*
 * Opens on a chapter its caller names and claims the reward through a coroutine that the reward
 * button starts. The inherited OpenWindow is made private here, so code that holds this type has
 * to pass a chapter.
 */
#pragma once

#include <string_view>

#include "frame/Window.h"

namespace crownlane {

struct ReplyPacket;
struct StoryQuestTable;

/// One chapter of the story, with its reward.
class StoryQuestWindow : public Window {
public:
    StoryQuestWindow() : Window("StoryQuestWindow") {}

    void InitGUI() override;
    void OpenWindow(const StoryQuestTable& chapter);
    void GetRewardBtn() { Start(ClaimReward()); }

    Routine REQ_getstoryquestreward();
    void RES_getstoryquestreward(const ReplyPacket& reply);

private:
    using Window::OpenWindow;

    Routine ClaimReward();
    void SetRewardCntString(std::string_view counts);

    // Null at construction, and not owned by the window.
    const StoryQuestTable* m_pCurSQT = nullptr;
    Node* m_GetRewardBtnObj = nullptr;
    Node* m_CloseBtnObj = nullptr;
};

}  // namespace crownlane
