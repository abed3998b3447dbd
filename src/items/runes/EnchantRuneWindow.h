#pragma once

#include "items/common/EnchantPopupWindow.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class RuneExplainSlot;
class RuneSlot2;
struct ReplyPacket;
struct RuneTable;

/// Raises a rune that a hero wears by one level. On success the slot holds the next rune.
class EnchantRuneWindow : public EnchantPopupWindow {
public:
    EnchantRuneWindow();

    void InitGUI() override;
    void OpenWindow(HeroPtr hero, RuneExplainSlot& row);
    Routine REQ_EnchantRune();
    void RES_EnchantRune(const ReplyPacket& reply);

    HeroPtr m_pCharInvenData;
    RuneExplainSlot* m_LastOpenRuneExplainSlot = nullptr;
    const RuneTable* m_EnchantRuneTable = nullptr;
    int m_EnchantRuneSlotIndex = 0;

private:
    using Window::OpenWindow;
    const EnchantPercentTable* Step() const override;
    void DrawCurrent() override;
    float NextValue() const override;
    Routine Send() override { return REQ_EnchantRune(); }

    RuneSlot2* m_RuneSlot = nullptr;
};

}  // namespace crownlane
