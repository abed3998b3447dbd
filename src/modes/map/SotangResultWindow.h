#pragma once

#include <array>
#include <vector>

#include "frame/Window.h"
#include "tables/data/DeckRules.h"

namespace crownlane {

class Heron;
class InGameCharStat;
class ItemSlot;

/// What all the runs of one sweep brought.
struct SweepResult {
    /// For each hero of the party.
    int m_Exp = 0;
    int m_Coins = 0;
    int m_StoneGrade = 0;
    int m_StoneCount = 0;
    /// Materials, and as many counts.
    std::vector<int> m_DropIndexes;
    std::vector<int> m_DropCounts;
};

class SotangResultWindow : public Window {
public:
    SotangResultWindow() : Window("SotangResultWindow") {}

    void InitGUI() override;
    /// Credits the experience and the materials, and shows them.
    void OpenWindow(const SweepResult& result);
    void ExitGame() { CloseWindow(); }
    /// Binds a stat card to the deck window's figure of that party slot; null hides the card.
    void LinkStateWindow(Heron* hero, int index);

private:
    using Window::OpenWindow;

    void TakeDrops(const SweepResult& result);

    std::array<InGameCharStat*, kPartySize> m_CharStats{};
    std::array<ItemSlot*, 4> m_DropItemSlots{};
};

}  // namespace crownlane
