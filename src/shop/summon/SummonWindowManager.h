#pragma once

#include <array>
#include <cstdint>

#include "shop/summon/SummonHallWindow.h"

namespace crownlane {

class SummonStoneSlot;
struct SummonStoneTable;

/// The summon portal, where stones become heroes: in time, at once, or as many as the inn takes.
class SummonWindowManager : public SummonHallWindow {
public:
    SummonWindowManager() : SummonHallWindow("SummonWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow();

    void ClickSummonStone(const SummonStoneSlot& slot);
    void ClickStartSummon();
    void ClickStartInstantSummon();
    void ClickStartInstantSummonAll();
    void ClickAutoSellToggle();
    void ClickEndSummon();

    /// Whether a summon-all sells its low grades.
    bool m_AutoSellOn = false;

private:
    void RepeatSummon() override { ClickStartInstantSummon(); }
    /// Tells the player what is lacking when there is no room, no stone or too little gold.
    bool CheckSummon(std::int64_t price);

    std::array<SummonStoneSlot*, 5> m_SummonStoneSlot{};
    SummonStoneSlot* m_InstantSummonStoneSlot = nullptr;
    SummonStoneSlot* m_InstantSummonStoneSlot_All = nullptr;
    const SummonStoneTable* m_pCurSUT = nullptr;
    std::int64_t m_iNeedGoldCnt = 0;
    std::int64_t m_iNeedGoldCntAll = 0;
};

}  // namespace crownlane
