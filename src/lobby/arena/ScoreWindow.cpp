/*
 * Asks the server for a ranking and shows its first players in fixed rows, with a second tab for
 * friends. OpenWindow starts the exchange, RES_Score turns the reply into m_ScoreData, and
 * UpdateWindow copies that list into the rows. The tabs only switch which root is visible and ask
 * for nothing. A separate pool of cloned rows is managed by GetEmptySlot and ClearList.
 */
#include "lobby/arena/ScoreWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/hud/AddSlots.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "protocol/ReplyPacket.h"
#include "social/FriendManager.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 4801;
constexpr int kAllTabId = 4820;
constexpr int kAllTabSpriteId = 4821;
constexpr int kFriendTabId = 4822;
constexpr int kFriendTabSpriteId = 4823;
constexpr int kAllRootId = 4830;
constexpr int kFriendRootId = 4831;
constexpr int kScrollPanelId = 4833;
constexpr int kGridId = 4834;
constexpr int kRowTemplateId = 4839;
constexpr int kFirstRowId = 4850;
/// The chosen tab's picture lies over its button's, the other's under it.
constexpr float kChosenDepth = 2;
constexpr float kUnchosenDepth = -1;

}  // namespace

// The labels are looked up by name below the row's own node, so both names must exist in the
// layout's rows and in the template.
void ScoreSlot::Awake() {
    m_RankNumLabel = &FindPart<Label>(GetNode(), "RankNumLabel");
    m_UserIDLabel = &FindPart<Label>(GetNode(), "UserIDLabel");
}

void ScoreSlot::SetData(int rank, const ScoreData& data) {
    m_RankNumLabel->SetText(Format("{0}", rank));
    m_UserIDLabel->SetText(Format("{0}", data.m_UserID));
}

void ScoreWindow::InitGUI() {
    AddSlots(*this, m_ScoreSlots, kFirstRowId);
    m_TabRootObjs = {&FindNode(kAllRootId), &FindNode(kFriendRootId)};
    m_TabBtnSprites = {&FindNode(kAllTabSpriteId), &FindNode(kFriendTabSpriteId)};
    m_UIScrollView = &Find<ScrollView>(kAllRootId);
    m_UIScrollViewPanel = &FindNode(kScrollPanelId);
    m_Grid = &Find<Grid>(kGridId);
    m_SlotPrefab = &FindNode(kRowTemplateId);
    // The template only serves as the source of clones, so it stays hidden itself.
    m_SlotPrefab->SetActive(false);
    Bind(kCloseId, &ScoreWindow::CloseWindow);
    Bind(kAllTabId, &ScoreWindow::ClickAll);
    Bind(kFriendTabId, &ScoreWindow::ClickFaceBook);
    // Sets a definite tab before the first opening. UpdateWindow then hides every row, as long as
    // no ranking has arrived.
    ClickAll();
    UpdateWindow();
}

void ScoreWindow::OpenWindow() {
    if (!m_SentScorePacket) Start(SendAndReceive_ScorePacket());
    Window::OpenWindow();
}

void ScoreWindow::ClickAll() { ShowTab(true); }

void ScoreWindow::ClickFaceBook() { ShowTab(false); }

void ScoreWindow::ShowTab(bool isAll) {
    for (size_t tab = 0; tab < m_TabRootObjs.size(); ++tab) {
        // Index 0 is everyone's tab. With isAll false, tab 0 gives true == false, so it is hidden,
        // and tab 1 gives false == false, so it is shown.
        const bool chosen = (tab == 0) == isAll;
        m_TabBtnSprites[tab]->SetDepth(chosen ? kChosenDepth : kUnchosenDepth);
        m_TabRootObjs[tab]->SetActive(chosen);
    }
}

void ScoreWindow::UpdateWindow() {
    for (size_t i = 0; i < m_ScoreSlots.size(); ++i) {
        ScoreSlot& row = *m_ScoreSlots[i];
        // The rank is the place in the reply, counted from one. With five players held, rows 0 to
        // 4 show ranks 1 to 5 and the others are hidden; players past the last row are not shown.
        row.m_isUse = i < m_ScoreData.size();
        row.GetNode().SetActive(row.m_isUse);
        if (row.m_isUse) row.SetData(static_cast<int>(i) + 1, m_ScoreData[i]);
    }
}

void ScoreWindow::RES_Score(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("fail");
    // Without an ok result the earlier ranking stays on show.
    if (!reply.IsOk()) return;
    // The new list is built aside and replaces the old one whole, so a repeated reply does not add
    // its players twice.
    std::vector<ScoreData> ranking;
    reply.ForEachRow([&ranking](const ReplyRow& row) {
        ranking.push_back({.m_UserID = row.Text(0), .m_FloorNum = row.Int(1), .m_PlayTime = row.Int(2)});
    });
    m_ScoreData = std::move(ranking);
    UpdateWindow();
}

ScoreSlot& ScoreWindow::GetEmptySlot() {
    const auto free = std::ranges::find(m_SlotList, false, &ScoreSlot::m_isUse);
    ScoreSlot& slot = free != m_SlotList.end()
                          ? **free
                          : *m_SlotList.emplace_back(&m_SlotPrefab->Clone(m_Grid->GetNode()).Add<ScoreSlot>());
    // The row is marked as taken here, so the next call cannot hand it out again. A reused row was
    // hidden by ClearList and has to be shown.
    slot.m_isUse = true;
    slot.GetNode().SetActive(true);
    return slot;
}

void ScoreWindow::ClearList() {
    for (ScoreSlot* slot : m_SlotList) {
        slot->m_isUse = false;
        slot->GetNode().SetActive(false);
    }
}

Routine ScoreWindow::SendAndReceive_ScorePacket() {
    // Set before the first wait, so that opening the window again during the exchange starts no
    // second one. It is cleared only after the friends' request has ended as well.
    m_SentScorePacket = true;
    co_await Main::m_PHPServerLayer->REQ_Score();
    co_await Main::m_FriendManager->GetFriendServerInfo();
    m_SentScorePacket = false;
}

}  // namespace crownlane
