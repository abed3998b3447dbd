#pragma once

#include <array>

#include "frame/Window.h"
#include "items/runes/OwnedRuneList.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class BeforeChar;
struct ReplyPacket;

/// One hero's five rune slots beside the owned runes: it sets, takes out and unlocks, and opens the enchant.
class RuneSettingWindow : public Window {
public:
    RuneSettingWindow() : Window("RuneSettingWindow") {}

    void InitGUI() override;
    void OpenWindow(HeroPtr hero);
    void CloseWindow() override;

    // The Yes of the boxes that the rows ask.
    void ClickRuneSettingBtn(const RuneTable& rune);
    void ClickRuneRemoveBtn(const RuneTable& rune, int slot);
    void ClickRuneSlotUnLockBtn(int slot);

    Routine REQ_SettingRune();
    Routine REQ_RemoveRune();
    Routine REQ_RuneSlotUnLock();
    void RES_SettingRune(const ReplyPacket& reply);
    void RES_RemoveRune(const ReplyPacket& reply);
    void RES_RuneSlotUnLock(const ReplyPacket& reply);

    HeroPtr m_TargetCharInvenData;
    std::array<RuneExplainSlot*, CharInvenData::kRuneSlotCount> m_CurSettingRuneSlot{};
    const RuneTable* m_LastSettingRuneTable = nullptr;
    const RuneTable* m_LastRemoveRuneTable = nullptr;
    int m_LastRemoveRuneSettingSlotArrayIndex = 0;
    int m_LastUnLockSlotArrayIndex = 0;
    OwnedRuneList m_List;

private:
    using Window::OpenWindow;
    void Reopen();

    BeforeChar* m_StatCard = nullptr;
};

}  // namespace crownlane
