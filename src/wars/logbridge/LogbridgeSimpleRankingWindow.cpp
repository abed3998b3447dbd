/*
 * Keeps the ranking list and draws it into rows that are reused from one redraw to the next. The
 * first opening and an accepted refresh send a request; its reply replaces m_RankingList, and
 * UpdateWindow lays the list out through GetEmptySlot. Until a reply arrives, an opening draws the
 * list already held. Each redraw also starts a short countdown, after which Update scrolls the
 * list back to its start.
 */
#include "wars/logbridge/LogbridgeSimpleRankingWindow.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "frame/Main.h"
#include "modes/ranked/SimpleRankingSlot.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "protocol/ReplyPacket.h"

namespace crownlane {
namespace {
constexpr int kRootId = 8300;
constexpr int kRefreshId = 8304;
constexpr int kScrollId = 8305;
constexpr int kGridId = 8306;
constexpr int kRowId = 8399;
constexpr double kRefreshSeconds = 2;
constexpr float kScrollResetSeconds = 0.1F;
}  // namespace

void LogbridgeSimpleRankingWindow::InitGUI() {
    m_Root = &FindNode(kRootId);
    m_UIScrollView = &Find<ScrollView>(kScrollId);
    m_Grid = &Find<Grid>(kGridId);
    m_SlotPrefab = &FindNode(kRowId);
    m_SlotPrefab->SetActive(false);
    Bind(kRefreshId, &LogbridgeSimpleRankingWindow::ClickListReflash);
}

void LogbridgeSimpleRankingWindow::OpenWindow() {
    if (m_CallOnce) {
        m_CallOnce = false;
        Start(Req_Ranking());
    }
    UpdateWindow();
    m_Root->SetActive(true);
    m_isVisible = true;
}

void LogbridgeSimpleRankingWindow::CloseWindow() {
    m_Root->SetActive(false);
    m_isVisible = false;
}

void LogbridgeSimpleRankingWindow::ClickListReflash() {
    const double now = GetTime().m_RealNow;
    // Counts real time from the last accepted click: after one at 10.0, a click at 12.0 is still
    // dropped and one at 12.1 goes through. The request of the first opening does not set this
    // time.
    if (now - fLastReflashTime <= kRefreshSeconds) return;
    fLastReflashTime = now;
    Start(Req_Ranking());
}

Routine LogbridgeSimpleRankingWindow::Req_Ranking() { co_await REQ_logbridgeranking(); }

Routine LogbridgeSimpleRankingWindow::REQ_logbridgeranking() {
    return Main::m_PHPServerLayer->Send("logbridgeranking", {});
}

void LogbridgeSimpleRankingWindow::RES_logbridgeranking(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    std::vector<SimpleRankingData> rows;
    reply.ForEachRow([&rows](const ReplyRow& row) {
        rows.push_back({.m_UserID = row.Text(0), .m_UserNickName = row.Text(1), .m_Point = row.Int(2)});
    });
    // The rows are read without a rank; their order gives it, so the first row gets 1.
    for (size_t place = 0; place < rows.size(); ++place) rows[place].m_Ranking = static_cast<int>(place) + 1;
    m_RankingList = std::move(rows);
    UpdateWindow();
}

void LogbridgeSimpleRankingWindow::UpdateWindow() {
    // Releases all rows first so that GetEmptySlot can hand them out again; rows beyond the new
    // list's length stay hidden.
    for (SimpleRankingSlot* slot : m_SlotList) {
        slot->m_isUse = false;
        slot->SetActive(false);
    }
    for (const SimpleRankingData& record : m_RankingList) GetEmptySlot().SetData(record);
    m_UpdateInvenLefeTime = kScrollResetSeconds;
}

SimpleRankingSlot& LogbridgeSimpleRankingWindow::GetEmptySlot() {
    const auto free = std::ranges::find(m_SlotList, false, &SimpleRankingSlot::m_isUse);
    SimpleRankingSlot* slot = free != m_SlotList.end() ? *free : nullptr;
    if (!slot) {
        Node& row = m_SlotPrefab->Clone(m_Grid->GetNode());
        if (Panel* clip = row.Get<Panel>(); clip && clip != m_UIScrollView) clip->SetClips(false);
        slot = m_SlotList.emplace_back(&row.Add<SimpleRankingSlot>());
    }
    slot->m_isUse = true;
    slot->SetActive(true);
    return *slot;
}

void LogbridgeSimpleRankingWindow::Update() {
    m_UpdateInvenLefeTime -= GetTime().m_RealDelta;
    if (m_UpdateInvenLefeTime >= 0) return;
    // Parks the countdown far ahead, so the list scrolls once per redraw and the player can then
    // move it freely.
    m_UpdateInvenLefeTime = kNever;
    if (m_UIScrollView) m_UIScrollView->ScrollToStart();
}

}  // namespace crownlane
