#pragma once

#include "shop/summon/SummonHallWindow.h"
#include "tables/CharInvenData.h"
#include "tables/data/SummonRules.h"

namespace crownlane {

/// Summons one hero at a time for rubies, of a chosen element or of any.
class SpecialSummonWindow : public SummonHallWindow {
public:
    SpecialSummonWindow() : SummonHallWindow("SpecialSummonWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void ClickSummon();
    void Update7GradeFixGauge();
    /// While the window shows and a limit is chosen, lists a new hero within it for sale, and sells ten at a time.
    void AutoSell(const HeroPtr& hero) const;

private:
    static constexpr int kNoAutoSell = -1;

    void RepeatSummon() override { ClickSummon(); }
    void SelectElement(int element);
    Routine co_startsummon();

    /// The highest grade that is sold.
    int m_AutoSellOn = kNoAutoSell;
    int m_SelectedSummonElementType = kAnyElement;
    /// A summon is under way.
    bool m_SummonStart = false;
};

}  // namespace crownlane
