#pragma once

#include "items/common/CountPopupWindow.h"

namespace crownlane {

class Label;
class RuneExplainSlot;
struct ReplyPacket;
struct RuneTable;

/// Feeds owned runes of one kind to the pets, for gold.
class PetExpRuneWindow : public CountPopupWindow {
public:
    PetExpRuneWindow();

    void InitGUI() override;
    void OpenWindow(const RuneTable& rune);
    void UpdateWindow() override;
    void ClickBtn();

    Routine REQ_AddPetExp();
    void RES_AddPetExp(const ReplyPacket& reply);

    const RuneTable* m_pRNT = nullptr;
    std::int64_t m_iNeedGold = 0;
    RuneExplainSlot* m_RuneExplainSlot = nullptr;
    Label* m_ExtractCntLabel = nullptr;
};

}  // namespace crownlane
