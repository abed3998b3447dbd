/*
 * Runs a ranked mode from its list to the end of its battle; the mode's row of kRankedMembers and
 * the virtual methods supply the differences. InitGUI hangs the window's requests on the stage,
 * the deck window and the price question, which then call back into it. Ranking and end replies
 * are read into locals before they are written to BossData, and a ranking reply also redraws the
 * window through UpdateWindow. List rows are pooled: they are hidden and reused, not destroyed.
 */
#include "modes/ranked/RankedWindow.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/ranked/RankLabel.h"
#include "modes/ranked/RankedResultWindow.h"
#include "modes/ranked/SimpleRankingSlot.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"

namespace crownlane {
namespace {

constexpr double kRefreshSeconds = 2;
constexpr float kScrollResetSeconds = 1;
/// The start record's drops: none of these modes drops anything.
constexpr int kNoDrop = -1;

}  // namespace

// The reference points into the constant table, so a window can keep it for life. The throw stops
// a window of a type without a row while it is still being constructed.
const RankedMember& RankedMemberOf(StageType type) {
    const auto* found = std::ranges::find(kRankedMembers, type, &RankedMember::m_StageType);
    if (found == std::end(kRankedMembers)) throw std::logic_error("Not a ranked mode");
    return *found;
}

// Needs the stage, the deck window manager and the message box manager to exist already. The hooks
// capture this window, so it must outlive them; the attempts are asked of BossData at each call,
// not stored.
void RankedWindow::InitGUI() {
    const int id = m_Member.m_PanelId;
    m_UIScrollView = &Find<ScrollView>(id + 1);
    m_UIScrollViewPanel = m_UIScrollView;
    m_Grid = &Find<Grid>(id + 2);
    m_LeftAttackCntLabel = &Find<Label>(id + 4);
    m_RankingLabel = &Find<Label>(id + 5);
    m_PointLabel = &Find<Label>(id + 6);
    m_SlotPrefab = &FindNode(m_Member.m_RowTemplateId);
    m_SlotPrefab->SetActive(false);
    Handle("ClickListReflash", [this] { ClickListReflash(); });
    Handle(m_Member.m_StartHandler, [this] { ClickStart(); });

    const StageType type = m_Member.m_StageType;
    BattleMode& battle = Main::m_Stage->Mode(type);
    battle.m_EndRequest = [this] { return REQ_End(); };
    battle.m_OpenWindow = [this] { OpenWindow(); };
    Main::m_DeckWindowManager->Mode(type).m_AttackCnt = [this] { return BossData().m_AttackCnt; };
    Main::m_MessageBoxManager->OnYes(m_Member.m_EnterBox, [this] { Start(REQ_Start()); });
}

// UpdateWindow comes before the base class's opening, so the window appears already filled. This
// path leaves fLastReflashTime alone, so opening does not hold back a refresh.
void RankedWindow::OpenWindow() {
    Start(Req_Ranking());
    UpdateWindow();
    Window::OpenWindow();
}

void RankedWindow::UpdateWindow() {
    const RankedBossData& data = BossData();
    m_LeftAttackCntLabel->SetText(Format("{0}", data.m_AttackCnt));
    m_RankingLabel->SetText(RankLabelText(data.m_iCurRanking, data.m_iTotalCnt));
    m_PointLabel->SetText(PointText(data.Score()));
    UpdateExtras();

    // Freeing the slots first lets GetEmptySlot hand them out again from the front. With five
    // slots and three records, the first three are reused and the other two stay hidden.
    ClearList();
    for (const SimpleRankingData& record : m_RankingList) GetEmptySlot().SetData(record);
    if (Node* empty = GetNode().Find("Empty")) empty->SetActive(m_RankingList.empty());
    m_UpdateInvenLefeTime = kScrollResetSeconds;
}

// A one-shot timer: UpdateWindow sets it to 1 s, and once it falls below zero the list scrolls to
// its start and the timer is parked at kNever. Floats near 1e9 lie 64 apart, so an ordinary
// frame's delta rounds away and the parked value stays put.
void RankedWindow::Update() {
    m_UpdateInvenLefeTime -= GetTime().m_RealDelta;
    if (m_UpdateInvenLefeTime >= 0) return;
    m_UpdateInvenLefeTime = kNever;
    ResetScroll();
}

void RankedWindow::ResetScroll() { m_UIScrollView->ScrollToStart(); }

void RankedWindow::ClearList() {
    for (SimpleRankingSlot* slot : m_SlotList) {
        slot->m_isUse = false;
        slot->SetActive(false);
    }
}

// Adds a row to the pool when none is free. The slot is marked in use before it is returned, or
// the next call would hand out the same one.
SimpleRankingSlot& RankedWindow::GetEmptySlot() {
    const auto free = std::ranges::find(m_SlotList, false, &SimpleRankingSlot::m_isUse);
    SimpleRankingSlot& slot = free != m_SlotList.end() ? **free : *m_SlotList.emplace_back(&AddSlot(NewRow()));
    slot.m_isUse = true;
    slot.SetActive(true);
    return slot;
}

Node& RankedWindow::NewRow() const {
    Node& row = m_SlotPrefab->Clone(m_Grid->GetNode());
    // The rows clip at the list's panel alone.
    if (Panel* clip = row.Get<Panel>(); clip && clip != m_UIScrollViewPanel) clip->SetClips(false);
    return row;
}

std::string RankedWindow::PointText(std::int64_t point) const { return Format("{0:N0}", point); }

SimpleRankingSlot& RankedWindow::AddSlot(Node& row) const { return row.Add<SimpleRankingSlot>(); }

// Early clicks are dropped, not queued: after a request at 10 s, a click at 12 s is still ignored
// and one at 12.1 s goes out.
void RankedWindow::ClickListReflash() {
    const double now = GetTime().m_RealNow;
    if (now - fLastReflashTime <= kRefreshSeconds) return;
    fLastReflashTime = now;
    Start(Req_Ranking());
}

void RankedWindow::ClickStart() {
    m_PreviewStage = PreviewStage();
    Main::m_DeckWindowManager->OpenWindow(m_PreviewStage, DeckTitle(), m_Member.m_StageType, 0);
}

Routine RankedWindow::Req_Ranking() { co_await REQ_Ranking(); }

Routine RankedWindow::REQ_Ranking() { return Main::m_PHPServerLayer->Send(m_Member.m_RankingCommand); }

// The first row is the player's own, with attempts, score, rank and total in columns 0 to 3 and
// the mode's extras read by TakeRanking. The rows after it are the list. A refused reply leaves
// the old data and list as they were.
void RankedWindow::RES_Ranking(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow own = reply.Row();
    const int attempts = own.Int(0);
    const std::int64_t point = own.Long(1);
    const int rank = own.Int(2);
    const int total = own.Int(3);
    const std::function<void()> takeExtras = TakeRanking(own);

    std::vector<SimpleRankingData> list;
    int place = 0;
    reply.ForEachRow([&list, &place](const ReplyRow& row) {
        // A row that cannot be read still holds its place.
        if (place++ == 0) return;
        // The count includes the player's own row, hence the minus one: the reply's second row
        // raises place to 2 and gets rank 1.
        list.push_back(
            {.m_Ranking = place - 1, .m_UserID = row.Text(0), .m_UserNickName = row.Text(1), .m_Point = row.Long(2)});
    });

    RankedBossData& data = BossData();
    data.m_AttackCnt = attempts;
    data.Score() = point;
    data.m_iCurRanking = rank;
    data.m_iTotalCnt = total;
    m_RankingList = std::move(list);
    // The extras must be in place before UpdateWindow, whose UpdateExtras draws from them.
    if (takeExtras) takeExtras();
    UpdateWindow();
}

Routine RankedWindow::REQ_Start() {
    return Main::m_PHPServerLayer->Send(m_Member.m_StartCommand, [](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt).Add("VerCheck12", "check");
    });
}

void RankedWindow::RES_Start(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool started = false;
    reply.ForEachRow([this, &started](const ReplyRow& row) {
        const int startCount = row.Int(1);
        const std::int64_t balance = row.Long(2);
        ServerStageStartInfo record{.m_ItemDropCnt = {kNoDrop, kNoDrop, kNoDrop, 0}};
        TakeStart(row, record);
        Main::m_Stage->m_StageType = m_Member.m_StageType;
        Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        // The balance comes from the server as a whole, so no price is subtracted here.
        Purse().SetValue(balance);
        Main::m_BattleManager->SetServerStageStartInfo(std::move(record));
        started = true;
    });
    // Without a start row there is no start record to fight with, so the window stays open and no
    // stage is opened.
    if (!started) return;
    Main::m_BattleManager->ResetGroupInfo();
    OpenRankedStage();
    CloseWindow();
}

void RankedWindow::OpenRankedStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = m_Member.m_StageType;
    room.OpenStage(BattleStage());
}

// Score and time are taken at the call and captured by value, so later changes to the battle
// cannot alter them; the start count is read when the keys are added. A clock behind the start
// gives 0 seconds, not a negative time.
Routine RankedWindow::REQ_End() {
    const std::string score = ScoreText();
    const float started = Main::m_BattleManager->m_ClientStageStartInfo.m_PlayStartTime;
    const int seconds = std::max(0, ToInt(GetTime().m_Now - started));
    return Main::m_PHPServerLayer->Send(m_Member.m_EndCommand, [this, score, seconds](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add(m_Member.m_ScoreKey, score)
            .Add("PlayTime", seconds);
    });
}

void RankedWindow::RES_End(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const int startCount = row.Int(1);
    const int rank = row.Int(2);
    const std::int64_t point = row.Long(3);
    Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
    RankedBossData& data = BossData();
    data.m_iCurRanking = rank;
    data.Score() = point;
    // The data must be written by now, because the result window copies it into its labels once,
    // as it opens. Attempts and total keep their values from the last ranking reply.
    ResultWindow().OpenWindow(data);
}

}  // namespace crownlane
