#pragma once

#include "frame/Window.h"
#include "tables/data/ShopRules.h"

namespace crownlane {

class Button;
class Label;
class Slider;
struct ReplyPacket;

/// Turns gold into raid tickets at a fixed price each. It stays open after an exchange and refreshes with the count
/// kept.
class TicketMakerWindow : public Window {
public:
    TicketMakerWindow() : Window("TicketMakerWindow") {}

    void InitGUI() override;
    /// Opens the window at the most the gold pays for, or refreshes it keeping the count where it still fits.
    void OpenWindow() override;
    void ChangeRefineItemCntSlider();
    void ClickExchangeBtn();

    Routine REQ_GoldToTicket();
    void RES_goldtoticket(const ReplyPacket& reply);

    int m_CurBuyTicketCnt = 0;
    int m_ServerTicketPrice = kTicketMakerPrice;
    /// When clear, the next slider change keeps the chosen count.
    bool m_EnableChangeSliderValue = false;

private:
    void ShowCount();

    Label* m_UseTicketCntLabel = nullptr;
    Slider* m_KryptonCntSlider = nullptr;
    Label* m_RefinePriceLabel = nullptr;
    Button* m_RefineBtn = nullptr;
};

}  // namespace crownlane
