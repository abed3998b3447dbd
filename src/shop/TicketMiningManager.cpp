/*
 * Runs the mine's clock, shows its progress inside the panel and in the lobby, and collects the
 * finished bundle through the server. Update lets TickMining advance the stored times and redraws
 * the labels when it returns true. UpdateLabels compares the mined time with the interval for the
 * current level and switches between countdown and collect button. The reply to a collection sets
 * the clock back and stores the new balances.
 */
#include "shop/TicketMiningManager.h"

#include "base/Clock.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "shop/MiningClock.h"
#include "tables/data/ShopRules.h"

namespace crownlane {

namespace {

constexpr int kLeftTimeTextId = 6902;
constexpr int kCollectId = 6920;
constexpr int kCloseId = 6921;
constexpr int kCollectHolderId = 6922;
// The reward labels take the ids 6930 to 6933, in the order of m_RewardCnts.
constexpr int kFirstRewardId = 6930;
constexpr int kRewardKinds = 4;
constexpr int kOutsideTimeId = 5102;
constexpr int kOpenId = 5103;
// The mine restarts after a collection; 0 would stop it.
constexpr double kRestartedTime = 0.01;

}  // namespace

void TicketMiningManager::InitGUI() {
    m_LeftTimeTextLabel = &Find<Label>(kLeftTimeTextId);
    m_MiningOneLeftTimeLabel = &Find<Label>(kOutsideTimeId);
    m_GetRewardBtnObj = &FindNode(kCollectHolderId);
    m_CloseBtnObj = &FindNode(kCloseId);
    m_MiningOneLeftTimeLabel->SetText("");
    Bind(kOpenId, [this] { OpenWindow(); });
    Bind(kCollectId, &TicketMiningManager::GetRewardBtn);
    for (int i = 0; i < kRewardKinds; ++i) m_RewardCntLabels.push_back(&Find<Label>(kFirstRewardId + i));
    // Join makes a separate text that lives until the call returns, so the setter may clear
    // m_RewardCnts while it still reads from that text.
    SetServerRewardCntString(Join(m_RewardCnts, ","));
}

void TicketMiningManager::SetServerRewardCntString(std::string_view counts) {
    m_RewardCnts.clear();
    // An unreadable entry becomes 0 rather than being dropped, which keeps the later counts under
    // their own labels. "100,x,3" gives 100, 0 and 3, and the fourth label stays blank.
    for (const std::string_view count : Split(counts, ',')) m_RewardCnts.push_back(ParseInt(count).value_or(0));
    // The login may come before the widgets are bound; `InitGUI` draws the counts again.
    for (int i = 0; i < std::ssize(m_RewardCntLabels); ++i) {
        m_RewardCntLabels[i]->SetText(InRange(i, m_RewardCnts) ? Format("{0}", m_RewardCnts[i]) : "");
    }
}

// Visibility isn't checked here, because the lobby's countdown has to move while the panel is
// closed.
void TicketMiningManager::Update() {
    if (TickMining(m_MiningTime, m_LastCheckTime, m_fUpdateTime, GetPorts().m_Clock.Now(), DeltaTime())) {
        UpdateLabels();
    }
}

void TicketMiningManager::UpdateLabels() {
    const int interval = MiningIntervalSeconds(m_DefaultMiningTimeMin, m_TicketMiningLevel);
    // An interval of 0 or less never counts as ready; without that test, any mined time would
    // satisfy the comparison.
    const bool ready = interval > 0 && m_MiningTime >= interval;
    m_GetRewardBtnObj->SetActive(ready);
    // Once the bundle is ready the panel is left only by collecting it, or by the back key.
    m_CloseBtnObj->SetActive(!ready);
    if (ready) {
        m_MiningOneLeftTimeLabel->SetText(FormatText(Text::MiningReady));
        m_LeftTimeTextLabel->SetText("");
        return;
    }
    const double left = interval > 0 ? interval - m_MiningTime : 0;
    m_MiningOneLeftTimeLabel->SetText(MiningCountdown(left));
    // Whole minutes are rounded down: 150 seconds left show as 2, and 59 as 0.
    m_LeftTimeTextLabel->SetText(FormatText(Text::MiningMinutesLeft, left > 0 ? ToInt(left) / 60 % 60 : 0));
}

void TicketMiningManager::GetRewardBtn() { Start(REQ_GetMiningTicket()); }

Routine TicketMiningManager::REQ_GetMiningTicket() {
    // The request adds no fields of its own. The callback serves to count one collection for the
    // achievements as the request leaves.
    return Main::m_PHPServerLayer->Send("getminingTicket", [](RequestPacket&) {
        Main::m_AchievementListWindow->AddAchievementCnt(kMinedTicketsCollected, 1);
    });
}

void TicketMiningManager::RES_GetMiningTicket(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::int64_t gold = row.Long(1);
        const int keys = row.Int(2);
        const int tickets = row.Int(3);
        const int rubies = row.Int(4);
        // The labels aren't redrawn here; they follow at the next tick that reports a change.
        m_MiningTime = kRestartedTime;
        m_fUpdateTime = 0;
        UserData& data = *Main::m_UserData;
        data.m_GoldController.SetValue(gold);
        data.m_PasswordChestController.SetValue(keys);
        data.m_RaidTicketController.SetValue(tickets);
        data.m_JewelController.SetValue(rubies);
    });
    // UpdateLabels hides the close button while a bundle is ready, so a successful collection has
    // to close the panel itself.
    CloseWindow();
    ShowText(Text::MiningCollected);
    Main::m_SFXManager->PlaySound("GetCoin2");
}

}  // namespace crownlane
