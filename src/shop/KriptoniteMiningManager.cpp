/*
 * Runs a mine's clock and shows how much it holds and how long the next piece will take. Update
 * hands the time fields to TickMining, and when the display is due UpdateLabels derives the count
 * that ClickGetKriptonite checks before it asks the server. The reply then restarts the clock from
 * the remainder that the server names.
 */
#include "shop/KriptoniteMiningManager.h"

#include <cmath>

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/MiningClock.h"
#include "tables/data/ShopRules.h"

namespace crownlane {

namespace {

constexpr int kCountId = 4601;
constexpr int kTimeId = 4602;
constexpr int kCollectId = 4603;
// What a collection leaves over is never taken as 0, which would stop the mine.
constexpr double kRestartedTime = 0.01;

}  // namespace

void KriptoniteMiningManager::InitGUI() {
    m_MiningKriptoniteCntLabel = &Find<Label>(kCountId);
    m_MiningOneLeftTimeLabel = &Find<Label>(kTimeId);
    m_MiningKriptoniteCntLabel->SetText("0");
    m_MiningOneLeftTimeLabel->SetText("00:00");
    Bind(kCollectId, &KriptoniteMiningManager::ClickGetKriptonite);
}

void KriptoniteMiningManager::Update() {
    if (TickMining(m_MiningTime, m_LastCheckTime, m_fUpdateTime, GetPorts().m_Clock.Now(), DeltaTime())) {
        UpdateLabels();
    }
}

void KriptoniteMiningManager::UpdateLabels() {
    const int interval = MiningIntervalSeconds(m_DefaultMiningTimeMin, m_KriptoniteMiningLevel);
    m_iGetKriptoniteCnt = MinedKryptonite(m_MiningTime, interval);
    m_MiningKriptoniteCntLabel->SetText(Format("{0}", m_iGetKriptoniteCnt));
    // With an interval of 600 and 1450 seconds mined, fmod gives 250, so 350 seconds remain. An
    // interval of 0 or less skips fmod, which yields NaN for a zero divisor.
    const double toNext = interval > 0 ? interval - std::fmod(m_MiningTime, interval) : 0;
    m_MiningOneLeftTimeLabel->SetText(MiningCountdown(toNext));
}

void KriptoniteMiningManager::ClickGetKriptonite() {
    // This is the count as last drawn, not one worked out at the tap.
    if (m_iGetKriptoniteCnt <= 0) return ShowText(Text::NoKryptoniteToCollect);
    Start(REQ_GetMiningKriptonite());
}

Routine KriptoniteMiningManager::REQ_GetMiningKriptonite() {
    // The server decides what is paid, so no count goes with it.
    return Main::m_PHPServerLayer->Send("getminingkriptonite");
}

void KriptoniteMiningManager::RES_GetMiningKriptonite(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const double leftOver = row.Double(1);
        const int total = row.Int(2);
        m_MiningTime = leftOver > 0 ? leftOver : kRestartedTime;
        Main::m_UserData->m_KryptonController.SetValue(total);
    });
    // With no wait left, the next Update redraws the labels at once instead of finishing the
    // current second.
    m_fUpdateTime = 0;
    Main::m_SFXManager->PlaySound("GetCoin2");
}

}  // namespace crownlane
