#pragma once

#include "items/common/CountPopupWindow.h"

namespace crownlane {

struct ReplyPacket;
struct RuneTable;

/// Breaks owned runes of one kind back into rune pieces, for gold.
class ExtractRuneWindow : public CountPopupWindow {
public:
    ExtractRuneWindow();

    void InitGUI() override;
    void OpenWindow(const RuneTable& rune);
    void UpdateWindow() override;
    void ClickBtn();

    Routine REQ_ExtractRune();
    void RES_ExtractRune(const ReplyPacket& reply);

    const RuneTable* m_pRNT = nullptr;
    std::int64_t m_iNeedGold = 0;
};

}  // namespace crownlane
