/*
 * Declares the popup that keeps the chosen stone record from opening until its request is built.
 */
#pragma once

#include "items/common/CountPopupWindow.h"

namespace crownlane {

struct ReplyPacket;
struct SummonStoneTable;

/// Sells summon stones of one kind for gold.
class SellSummonStoneWindow : public CountPopupWindow {
public:
    SellSummonStoneWindow();

    void InitGUI() override;
    void OpenWindow(const SummonStoneTable& stone);
    void UpdateWindow() override;
    void ClicBtn();

    Routine REQ_SellSummonStone();
    void RES_SellSummonStone(const ReplyPacket& reply);

    // Not owned and null until OpenWindow. UpdateWindow and the request dereference it, so they
    // need an opened window.
    const SummonStoneTable* m_pSUT = nullptr;
};

}  // namespace crownlane
