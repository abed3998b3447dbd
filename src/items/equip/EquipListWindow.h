#pragma once

#include <vector>

#include "frame/Window.h"

namespace crownlane {

class Label;
class RecyclingList;
struct MaterialMixTable;

/// The equipment album: every recipe in slot and tier order, and how many of them the player owns.
class EquipListWindow : public Window {
public:
    EquipListWindow() : Window("EquipListWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    /// Builds the list again, with the owned flags as they are now.
    void UpdateWindow() { UpdateList(); }
    void UpdateList();
    static int ListLevelSort(const MaterialMixTable& a, const MaterialMixTable& b);

    int m_OwnedCount = 0;
    std::vector<MaterialMixTable*> m_Recipes;

private:
    RecyclingList* m_List = nullptr;
    Label* m_CurEquipCntLabel = nullptr;
};

}  // namespace crownlane
