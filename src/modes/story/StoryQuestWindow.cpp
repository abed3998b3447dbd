/*
 * Shows one story chapter with its rewards and lets the player claim them once the lobby window
 * calls it ready. The claim goes to the server, whose reply sets the new balances, closes this
 * window and redraws the lobby.
 */
#include "modes/story/StoryQuestWindow.h"

#include "base/Parse.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "modes/StoryQuestLobbyWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/StoryRecords.h"

namespace crownlane {

namespace {

constexpr int kTitleId = 7802;
constexpr int kSummaryId = 7803;
constexpr int kFirstRewardId = 7810;
constexpr int kRewardCount = 4;
constexpr int kClaimButtonId = 7820;
constexpr int kCloseButtonId = 7821;

}  // namespace

void StoryQuestWindow::InitGUI() {
    m_GetRewardBtnObj = &FindNode(kClaimButtonId);
    m_CloseBtnObj = &FindNode(kCloseButtonId);
    Handle("GetRewardBtn", [this] { GetRewardBtn(); });
}

// Keeps a pointer to the chapter, which must stay alive until a claim is sent, because the request
// reads its index. Indices start at 0, so index 0 is titled "Chapter 1".
void StoryQuestWindow::OpenWindow(const StoryQuestTable& chapter) {
    m_pCurSQT = &chapter;
    const int language = Main::m_UserData->m_SelectedLanguageIndex;
    Find<Label>(kTitleId).SetText(Format("Chapter {0}. {1}", chapter.m_Index + 1, chapter.m_Title[language]));
    Find<Label>(kSummaryId).SetText(chapter.m_SimpleStory[language]);
    SetRewardCntString(chapter.m_Rewards);
    const bool ready = Main::m_StoryQuestLobbyWindow->IsReady(chapter);
    // Exactly one of the two buttons shows at opening.
    m_GetRewardBtnObj->SetActive(ready);
    m_CloseBtnObj->SetActive(!ready);
    Window::OpenWindow();
}

// Fills four labels whatever the text holds: "100,5" gives 100, 5, 0 and 0. A piece that is not a
// number counts as 0, and pieces past the fourth are ignored.
void StoryQuestWindow::SetRewardCntString(std::string_view counts) {
    const std::vector<std::string_view> pieces = Split(counts, ',');
    for (int i = 0; i < kRewardCount; ++i) {
        const int count = std::cmp_less(i, pieces.size()) ? ParseInt(pieces[i]).value_or(0) : 0;
        Find<Label>(kFirstRewardId + i).SetText(Format("{0}", count));
    }
}

Routine StoryQuestWindow::ClaimReward() {
    // A successful reply closes the window, so one still visible after the wait means that no
    // claim went through.
    co_await REQ_getstoryquestreward();
    // The claim was refused or lost, and the player needs a way out.
    if (m_isVisible) m_CloseBtnObj->SetActive(true);
}

Routine StoryQuestWindow::REQ_getstoryquestreward() {
    return Main::m_PHPServerLayer->Send("getstoryquestreward",
                                        [this](RequestPacket& keys) { keys.Add("SQTIndex", m_pCurSQT->m_Index); });
}

void StoryQuestWindow::RES_getstoryquestreward(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const std::int64_t gold = row.Long(1);
    const int keys = row.Int(2);
    const int tickets = row.Int(3);
    const int rubies = row.Int(4);
    // Must precede the lobby's UpdateWindow below, so that it redraws with the newly claimed
    // chapter.
    Main::m_StoryQuestLobbyWindow->SetServerLastGetSQTIndex(row.Int(5));

    UserData& data = *Main::m_UserData;
    data.m_GoldController.SetValue(gold);
    data.m_PasswordChestController.SetValue(keys);
    data.m_RaidTicketController.SetValue(tickets);
    data.m_JewelController.SetValue(rubies);
    CloseWindow();
    ShowText(Text::StoryRewardClaimed);
    Main::m_StoryQuestLobbyWindow->UpdateWindow();
}

}  // namespace crownlane
