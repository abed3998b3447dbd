#pragma once

#include <cstdint>
#include <vector>

#include "frame/Window.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class HeroList;
class InnCharListSlot;
class Label;
struct CharTable;

/// The hero album: every kind of hero as a card, with how many of them the player has met.
class CharListWindow : public Window {
public:
    CharListWindow() : Window("CharListWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateList();
    void ClickOpenEqipListWindow();
    /// Default grade first, then family, then element.
    static std::int64_t SortPointOf(const CharTable& kind);
    static int ListSort(const CharInvenData& a, const CharInvenData& b);

    int m_MetCount = 0;
    int m_ListedCount = 0;
    InnCharListSlot* m_LastClickCard = nullptr;

private:
    HeroList* m_List = nullptr;
    Label* m_CountLabel = nullptr;
};

}  // namespace crownlane
