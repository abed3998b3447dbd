/*
 * Shows the bridge's enemy players and runs what surrounds their battles: the countdown, the
 * attacks left, the reward and the rank. OpenWindow draws what is held and asks the server when
 * needed; RES_getlogbridgeinfo replaces the bridge's data and draws again. A click on a card
 * passes the gates, marks the card for the deck window and has the enemy's heroes fetched; the
 * deck's start handler then opens the stage. UpdateWindow is the common redraw after opening and
 * after most replies.
 */
#include "wars/logbridge/LogbridgeWindow.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/CharacterManager.h"
#include "tables/data/RubyPrices.h"
#include "wars/DuelCard.h"
#include "wars/logbridge/LogBridgeManager.h"
#include "wars/logbridge/LogbridgeSimpleRankingWindow.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 7101;
constexpr int kTimerId = 7102;
constexpr int kRewardId = 7103;
constexpr int kAttacksId = 7104;
constexpr int kResetId = 7105;
constexpr int kGoldId = 7106;
constexpr int kRankId = 7107;
constexpr int kPointId = 7108;
constexpr int kOwnCardId = 7110;
constexpr int kFirstEnemyId = 7120;

/// An enemy row of the bridge reply, read whole before anything changes.
struct EnemyRow {
    explicit EnemyRow(const ReplyRow& row) {
        FriendData enemy;
        enemy.m_UserID = row.Text(0);
        enemy.m_UserName = row.Text(1);
        enemy.m_ClanLevel = row.Int(2);
        enemy.m_ClanName = row.Text(3);
        enemy.m_MaxBattleRating = row.Int(4);
        row.Int(7);
        m_User = std::make_shared<const FriendData>(std::move(enemy));
        m_Master = MakeMasterHero(row.Int(5), row.Int(6), 0);
    }

    FriendPtr m_User;
    HeroPtr m_Master;
};

}  // namespace

std::string RankOrDash(int value) { return value == 0 ? "-" : Format("{0}", value); }

void LogbridgeWindow::InitGUI() {
    Bind(kCloseId, &LogbridgeWindow::CloseWindow);
    Bind(kRewardId, &LogbridgeWindow::ClickRewardBtn);
    Bind(kResetId, &LogbridgeWindow::ClickResetAttackCntBtn);
    m_RewardBtn = &Find<Button>(kRewardId);
    m_iCurGoldRewardLabel = &Find<Label>(kGoldId);
    m_ResetAttackCntBtn = &FindNode(kResetId);
    Find<Label>(kTimerId).SetText("");
    m_LogBridgeMyCharSlot.Bind(FindNode(kOwnCardId), 0, true);
    for (int place = 0; place < kBridgeEnemyCount; ++place) {
        // The cards' node ids follow on from kFirstEnemyId, so place 2 is bound to node 7122.
        m_LogBridgeEnemyCharSlot[place].Bind(FindNode(kFirstEnemyId + place), place, false);
    }
    // Runs when the deck window starts a Logbridge battle. It finds its enemy through
    // m_pLogBridgeCharSlot, which ClickBattle sets before it opens the deck.
    Main::m_DeckWindowManager->Mode(StageType::LogBridge).m_Start = [] {
        const LogBridgeCharSlot* card = Main::m_DeckWindowManager->m_pLogBridgeCharSlot;
        // A beaten enemy is not fought again.
        if (card && !card->m_isDie) Main::m_LogBridgeManager->OpenLogBridgeStage();
    };
    Main::m_MessageBoxManager->OnYes(GameMessageType::LogBridgeAttackCntReset, [this] {
        // Rubies are checked when the player says yes, not when the question is put. The balance
        // held here changes later, with the reply.
        if (!Main::m_UserData->m_JewelController.isEnoughValue(kAttackResetPrice))
            return ShowText(Text::NotEnoughRubies);
        Start(REQ_resetlogbridgeattackcnt());
    });
}

void LogbridgeWindow::OpenWindow() {
    Start(Req_Info());
    UpdateWindow();
    Main::m_LogbridgeSimpleRankingWindow->OpenWindow();
    m_fUpdateTime = 0;
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::LOGBRIDGE);
}

Routine LogbridgeWindow::Req_Info() {
    // A request goes out when m_ReqOnce is set, as it is at first and after a reward reply, or
    // when the held bridge's time has run out. The flag is dropped before sending, so reopening
    // the window within the bridge's time does not ask twice.
    if (m_BridgeElapsedTime > kBridgeSeconds) m_ReqOnce = true;
    if (!m_ReqOnce) co_return;
    m_ReqOnce = false;
    ShowEnemyCards(false);
    co_await REQ_getlogbridgeinfo();
}

void LogbridgeWindow::ShowEnemyCards(bool show) {
    for (int place = 0; place < kBridgeEnemyCount; ++place) FindNode(kFirstEnemyId + place).SetActive(show);
}

void LogbridgeWindow::Update() {
    // While the elapsed time is 0, as it is before the first reply, there is nothing to count and
    // the timer label stays empty.
    if (m_BridgeElapsedTime == 0) return;
    const double now = GetPorts().m_Clock.Now();
    // Adds the device time since the last check, so a stretch without updates is made up in one
    // step: 600 seconds elapsed and a gap of 90 give 690.
    m_BridgeElapsedTime += now - m_LastCheckTime;
    m_LastCheckTime = now;
    m_fUpdateTime -= GetTime().m_Delta;
    if (m_fUpdateTime > 0 || !m_RewardBtn) return;
    m_fUpdateTime = 1;
    if (m_BridgeElapsedTime >= kBridgeSeconds)
        return Find<Label>(kTimerId).SetText(ErrorList::GetErrorText(Text::TimeUp));
    UpdateLeftBattleTimeLabel();
}

void LogbridgeWindow::UpdateLeftBattleTimeLabel() {
    // Update comes here only before the time is up, so the rest is not negative. The minutes have
    // whole hours taken off: 754 seconds give 12 - 0 and 34, shown as 12:34, while 3661 would give
    // 61 - 60 and 1, shown as 01:01.
    const int left = static_cast<int>(kBridgeSeconds - m_BridgeElapsedTime);
    Find<Label>(kTimerId).SetText(Format("{0:00}:{1:00}", left / 60 - left / 3600 * 60, left % 60));
}

void LogbridgeWindow::SetCurDieState() {
    if (m_LogBridgeEnemyisDie.empty()) return;
    const std::vector<std::string_view> flags = Split(m_LogBridgeEnemyisDie, ',');
    for (int place = 0; place < kBridgeEnemyCount; ++place) {
        // A flag that is missing counts as 0, and one that does not parse leaves its card unbeaten
        // too. "1,0,1" marks places 0 and 2 as beaten and the rest as standing.
        const std::optional<int> flag = place < static_cast<int>(flags.size()) ? ParseInt(flags[place]) : 0;
        m_LogBridgeEnemyCharSlot[place].SetDie(flag && *flag != 0);
    }
}

// Cards get both their player and their beaten flag by place, so this id list and
// m_LogBridgeEnemyisDie must run in the same order.
void LogbridgeWindow::MakeEnemySortIndex(std::string_view userIDs) {
    m_SortLogBridgeEnemyUserIDList.clear();
    for (const std::string_view id : Split(userIDs, ',')) {
        if (m_SortLogBridgeEnemyUserIDList.size() < kBridgeEnemyCount) m_SortLogBridgeEnemyUserIDList.emplace_back(id);
    }
}

int LogbridgeWindow::GetEnemySortIndex(std::string_view userID) const {
    const auto place = std::ranges::find(m_SortLogBridgeEnemyUserIDList, userID);
    return place == m_SortLogBridgeEnemyUserIDList.end()
               ? -1
               : static_cast<int>(place - m_SortLogBridgeEnemyUserIDList.begin());
}

bool LogbridgeWindow::isClear() const {
    return std::ranges::all_of(m_LogBridgeEnemyCharSlot, [](const LogBridgeCharSlot& card) { return card.m_isDie; });
}

void LogbridgeWindow::UpdateWindow() {
    const UserInfo& info = Main::m_UserData->m_UserInfo;
    m_LogBridgeMyCharSlot.m_UserData = MakeOwnCardPlayer();
    m_LogBridgeMyCharSlot.m_pCharInvenData =
        MakeMasterHero(static_cast<int>(info.m_Exp), info.m_CurExpCharTableIndex, 0);
    m_LogBridgeMyCharSlot.UpdateWindow();
    // Has to come before the reward button is set below, because isClear reads the m_isDie flags
    // that this call brings up to date.
    SetCurDieState();
    Find<Label>(kAttacksId).SetText(Format("{0} / {1}", m_LeftAttackCnt, kBridgeAttacksPerDay));
    m_ResetAttackCntBtn->SetActive(m_LeftAttackCnt <= 0);
    m_RewardBtn->SetEnabled(isClear());
    for (LogBridgeCharSlot& card : m_LogBridgeEnemyCharSlot) card.UpdateWindow();
    m_iCurGoldRewardLabel->SetText(Format("{0}", m_iCurGoldReward));
    Find<Label>(kRankId).SetText(RankOrDash(m_CurRanking));
    Find<Label>(kPointId).SetText(RankOrDash(m_CurPoint));
}

void LogbridgeWindow::ClickBattle(LogBridgeCharSlot& card) {
    if (m_BridgeElapsedTime > kBridgeSeconds) return ShowText(Text::LogBridgeExpired);
    if (m_LeftAttackCnt <= 0) return ShowText(Text::NoAttacksLeft);
    DeckWindowManager& deck = *Main::m_DeckWindowManager;
    // The deck's start handler reads this pointer, so it is set before the deck opens. It points
    // into this window's own card array.
    deck.m_pLogBridgeCharSlot = &card;
    // Hands the deck an empty enemy list, so the heroes of an earlier choice do not stand in for
    // those still being fetched.
    deck.SetLogBridgeEnemies({});
    deck.OpenWindow(m_DeckStage, ErrorList::GetErrorText(Text::TitleLogBridge), StageType::LogBridge, 0);
    // A beaten enemy's card still opens the deck window, but no heroes are asked for, and the
    // start handler refuses the battle.
    if (!card.m_isDie) ClickEnterBattle(card);
}

void LogbridgeWindow::ClickEnterBattle(LogBridgeCharSlot& card) {
    Main::m_LogBridgeManager->GetLogbridgeEnemyInfo(card.m_SlotIndex, card.m_UserData);
}

void LogbridgeWindow::ClickRewardBtn() {
    if (isClear()) Start(REQ_getlogbridgereward());
}

void LogbridgeWindow::ClickResetAttackCntBtn() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::LogBridgeAttackCntReset,
                                           FormatText(Text::AskResetLogBridgeAttacks, kAttackResetPrice));
}

Routine LogbridgeWindow::REQ_getlogbridgeinfo() {
    const int level = Main::m_CharacterManager->GetLevel(static_cast<int>(Main::m_UserData->m_UserInfo.m_Exp));
    return Main::m_PHPServerLayer->Send("getlogbridgeinfo",
                                        [level](RequestPacket& keys) { keys.Add("MyMaxLevel", level); });
}

void LogbridgeWindow::RES_getlogbridgeinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow bridge = reply.Row();
    const double elapsed = bridge.Double(0);
    const std::string ids = bridge.Text(1);
    const std::string beaten = bridge.Text(2);
    const int attacks = bridge.Int(3);
    const int gold = bridge.Int(4);
    const int rank = bridge.Int(5);
    const int point = bridge.Int(6);

    m_BridgeElapsedTime = elapsed;
    // The bridge's time counts from this reply, not from the login.
    m_LastCheckTime = GetPorts().m_Clock.Now();
    // The order must be known before the enemy rows are read, because GetEnemySortIndex gives each
    // of them its card.
    MakeEnemySortIndex(ids);
    m_LogBridgeEnemyisDie = beaten;
    m_LeftAttackCnt = attacks;
    m_iCurGoldReward = gold;
    m_CurRanking = rank;
    m_CurPoint = point;
    // A card whose enemy has no row in this reply must not keep the player of the bridge before.
    for (LogBridgeCharSlot& card : m_LogBridgeEnemyCharSlot) card.m_UserData = nullptr;
    bool first = true;
    reply.ForEachRow([this, &first](const ReplyRow& fields) {
        // The first row is the bridge's own, already read above; the enemies start with the
        // second.
        if (std::exchange(first, false)) return;
        const EnemyRow row(fields);
        const int place = GetEnemySortIndex(row.m_User->m_UserID);
        // Rows of players outside the kept id list have no card and are passed over.
        if (place < 0) return;
        LogBridgeCharSlot& card = m_LogBridgeEnemyCharSlot[place];
        card.m_UserData = row.m_User;
        card.m_pCharInvenData = row.m_Master;
    });
    ShowEnemyCards(true);
    // Lets the next Update write the new bridge's time without waiting out the running second.
    m_fUpdateTime = 0;
    UpdateWindow();
}

Routine LogbridgeWindow::REQ_getlogbridgereward() { return Main::m_PHPServerLayer->Send("getlogbridgereward", {}); }

void LogbridgeWindow::RES_getlogbridgereward(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const std::int64_t gold = row.Long(1);
    const int rank = row.Int(2);
    const int point = row.Int(3);
    Main::m_UserData->m_GoldController.SetValue(gold);
    m_CurRanking = rank;
    m_CurPoint = point;
    // Makes the next opening ask the server for the bridge again instead of showing the one just
    // rewarded.
    m_ReqOnce = true;
    // The beaten cards still satisfy isClear, so the button is switched off directly rather than
    // through UpdateWindow.
    m_RewardBtn->SetEnabled(false);
}

Routine LogbridgeWindow::REQ_resetlogbridgeattackcnt() {
    return Main::m_PHPServerLayer->Send("resetlogbridgeattackcnt", {});
}

void LogbridgeWindow::RES_resetlogbridgeattackcnt(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const std::int64_t rubies = row.Long(1);
    const int attacks = row.Int(2);
    m_LeftAttackCnt = attacks;
    Main::m_UserData->m_JewelController.SetValue(rubies);
    // Redraws the count and hides the reset button again once attacks are left.
    UpdateWindow();
    ShowText(Text::AttacksRefilled);
}

}  // namespace crownlane
