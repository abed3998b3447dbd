#pragma once

#include "frame/Window.h"

namespace crownlane {

class Button;
class Label;
class Slider;
struct ReplyPacket;
struct StageStateTable;

/// The sweep: it repeats a cleared stage for rubies, without a fight.
class SotangWindow : public Window {
public:
    SotangWindow() : Window("SotangWindow") {}

    void InitGUI() override;
    /// The record must be the stage table's own.
    void OpenWindow(const StageStateTable& stage);
    void ChangeItemCntSlider();
    void UpdateWindow();
    void ClickBtn();

    Routine REQ_StartSotang();
    void RES_StartSotang(const ReplyPacket& reply);

private:
    using Window::OpenWindow;

    const StageStateTable* m_pSST = nullptr;
    /// The number of runs, kept between openings.
    int m_CurSellCnt = 0;
    int m_iNeedJewel = 0;
    Label* m_CountLabel = nullptr;
    Slider* m_CountSlider = nullptr;
    Label* m_PriceLabel = nullptr;
    Button* m_SweepBtn = nullptr;
};

}  // namespace crownlane
