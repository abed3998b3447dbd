#pragma once

#include <vector>

#include "items/runes/RuneExplainSlot.h"

namespace crownlane {

class GuiComponent;
class RecyclingList;

enum class RuneSortingType { HighLevel, LowLevel };

/// The player's unset runes as rows of one type, the higher or the lower grades first. Rune making, the hero's runes
/// and the pets list them alike.
class OwnedRuneList {
public:
    /// Binds the list and its two sort buttons, "ClickSortHighLevel" and "ClickSortLowLevel".
    void Bind(GuiComponent& window, int listId, RuneExplainSlotType type);
    void Rebuild();
    void ScrollToStart();

    RuneSortingType m_CurSortType = RuneSortingType::HighLevel;
    std::vector<const RuneTable*> m_SortingSource;

private:
    RecyclingList* m_List = nullptr;
};

}  // namespace crownlane
