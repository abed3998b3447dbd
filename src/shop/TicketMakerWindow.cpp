/*
 * Lets the player pick a number of tickets with a slider, shows the price and sends the exchange
 * to the server. OpenWindow serves both as the opening and as the refresh: it derives the limit
 * from the gold held and fits the count, slider and button to it. The reply handler stores the new
 * balances and calls it again, so limit and count follow the gold that is left.
 */
#include "shop/TicketMakerWindow.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"

namespace crownlane {

namespace {

constexpr int kCountId = 6604;
constexpr int kSliderId = 6605;
constexpr int kPriceId = 6607;
constexpr int kExchangeId = 6608;

}  // namespace

void TicketMakerWindow::InitGUI() {
    m_UseTicketCntLabel = &Find<Label>(kCountId);
    m_KryptonCntSlider = &Find<Slider>(kSliderId);
    m_RefinePriceLabel = &Find<Label>(kPriceId);
    m_RefineBtn = &Find<Button>(kExchangeId);
    m_KryptonCntSlider->OnChange([this] { ChangeRefineItemCntSlider(); });
    Handle("ClickExchangeBtn", [this] { ClickExchangeBtn(); });
}

void TicketMakerWindow::OpenWindow() {
    m_EnableChangeSliderValue = false;
    const int affordable = AffordableTickets(Main::m_UserData->m_GoldController.GetValue(), m_ServerTicketPrice);
    // A fresh opening starts at the maximum. In a refresh, a count of 5 stays while 8 are
    // affordable but drops to 3 when the gold pays for just 3.
    if (!m_isVisible || m_CurBuyTicketCnt > affordable) m_CurBuyTicketCnt = affordable;
    m_RefineBtn->SetEnabled(affordable >= 1);
    // With one affordable ticket there is nothing to choose, so the slider is hidden while the
    // button stays enabled.
    m_KryptonCntSlider->SetActive(affordable > 1);
    if (affordable >= 1) {
        // A refresh can find the count at 0 from a time when nothing was affordable; it must
        // become at least 1 once something is.
        m_CurBuyTicketCnt = std::max(m_CurBuyTicketCnt, 1);
        m_KryptonCntSlider->SetSteps(affordable);
        m_KryptonCntSlider->SetCount(m_CurBuyTicketCnt);
    }
    ShowCount();
    CommonFuctions::ActiveSubBtnState(*m_RefineBtn);
    Window::OpenWindow();
    // The slider tells of no change made by code, so the flag that such a notice would set is set here.
    m_EnableChangeSliderValue = true;
}

void TicketMakerWindow::ChangeRefineItemCntSlider() {
    if (m_EnableChangeSliderValue) {
        // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined
        // when its bounds are reversed.
        m_CurBuyTicketCnt = std::clamp(m_KryptonCntSlider->Count(), 1, std::max(m_KryptonCntSlider->Steps(), 1));
    }
    ShowCount();
    m_EnableChangeSliderValue = true;
}

void TicketMakerWindow::ShowCount() {
    m_UseTicketCntLabel->SetText(Format("{0}", m_CurBuyTicketCnt));
    // One factor is widened before the multiplication, as a product of two ints could overflow.
    const std::int64_t price = std::int64_t{m_CurBuyTicketCnt} * m_ServerTicketPrice;
    m_RefinePriceLabel->SetText(m_CurBuyTicketCnt > 0 ? Format("{0:N0}", price) : "");
}

void TicketMakerWindow::ClickExchangeBtn() { Start(REQ_GoldToTicket()); }

Routine TicketMakerWindow::REQ_GoldToTicket() {
    // The count is read when the request leaves, not when the button was pressed.
    return Main::m_PHPServerLayer->Send("goldtoticket",
                                        [this](RequestPacket& keys) { keys.Add("BuyTicketCnt", m_CurBuyTicketCnt); });
}

void TicketMakerWindow::RES_goldtoticket(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const std::int64_t gold = row.Long(1);
        const int tickets = row.Int(2);
        const int made = row.Int(3);
        // The row carries balances, not differences, so they replace the old values. The gold must
        // be stored before OpenWindow below reads it for the new limit.
        Main::m_UserData->m_GoldController.SetValue(gold);
        Main::m_UserData->m_RaidTicketController.SetValue(tickets);
        ShowText(Text::BoughtTickets, made);
    });
    OpenWindow();
}

}  // namespace crownlane
