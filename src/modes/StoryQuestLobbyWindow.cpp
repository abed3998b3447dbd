/*
 * Picks the story chapter that the lobby card shows and counts the rewards waiting to be claimed.
 * Two numbers decide everything: the highest normal stage cleared, from the user data, and the
 * last chapter whose reward was taken, set from outside. UpdateWindow has to run after either
 * changes, since it chooses the chapter that a click on the card then opens.
 */
#include "modes/StoryQuestLobbyWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/gui/UI_IDManager.h"
#include "modes/story/StoryQuestWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kRootId = 7900;
constexpr int kTitleId = 7901;
constexpr int kBadgeRootId = 7902;
constexpr int kBadgeLabelId = 7903;
constexpr int kNeededStageId = 7904;
constexpr int kButtonId = 7906;

bool IsReached(const StoryQuestTable& chapter) {
    return Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex >= chapter.m_NeedClearStageIndex;
}

}  // namespace

void StoryQuestLobbyWindow::InitGUI() {
    Handle("OpenStoryQuestWindow", [this] { OpenStoryQuestWindow(); });
    UI_IDManager::SetButtonEvent(kButtonId, GetNode(), "OpenStoryQuestWindow");
}

void StoryQuestLobbyWindow::UpdateWindow() {
    m_pCurSQT = FindLastStoryQuestTable();
    // With every chapter reached and claimed there is nothing to show, and the null m_pCurSQT also
    // makes OpenStoryQuestWindow do nothing.
    if (!m_pCurSQT) return CloseWindow();
    UpdateLobbyNoticeCnt();
    Find<Label>(kTitleId).SetText(m_pCurSQT->m_Title[Main::m_UserData->m_SelectedLanguageIndex]);
    if (const StageStateTable* stage = Main::m_GameTableManager->Find_SST_Table(m_pCurSQT->m_NeedClearStageIndex)) {
        Find<Label>(kNeededStageId).SetText(Format("{0} Clear", stage->m_StageName));
    }
}

void StoryQuestLobbyWindow::CloseWindow() { FindNode(kRootId).SetActive(false); }

void StoryQuestLobbyWindow::OpenStoryQuestWindow() {
    if (m_pCurSQT) Main::m_StoryQuestWindow->OpenWindow(*m_pCurSQT);
}

// One index stands for all claims, so a claim of chapter 3 counts chapters 0 to 2 as claimed too.
bool StoryQuestLobbyWindow::IsReady(const StoryQuestTable& chapter) const {
    return IsReached(chapter) && chapter.m_Index > m_ServerLastGetRewardSQTIndex;
}

// Skips chapters that are both reached and claimed. With chapter 2 claimed last and chapters up to
// 4 reached, the answer is 3; once 4 is claimed it is 5, still unreached.
const StoryQuestTable* StoryQuestLobbyWindow::FindLastStoryQuestTable() const {
    return Main::m_GameTableManager->m_SQT.FindIf(
        [this](const StoryQuestTable& chapter) { return !IsReached(chapter) || IsReady(chapter); });
}

int StoryQuestLobbyWindow::GetLeftGetableRewardCnt() const {
    int ready = 0;
    for (const StoryQuestTable& chapter : Main::m_GameTableManager->m_SQT) ready += IsReady(chapter);
    return ready;
}

void StoryQuestLobbyWindow::UpdateLobbyNoticeCnt() const {
    const int ready = GetLeftGetableRewardCnt();
    FindNode(kBadgeRootId).SetActive(ready > 0);
    Find<Label>(kBadgeLabelId).SetText(Format("{0}", ready));
}

}  // namespace crownlane
