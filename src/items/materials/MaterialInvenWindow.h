#pragma once

#include <vector>

#include "frame/Window.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

class RecyclingList;

enum class MaterialInvenWindowTabType { MIT, ITEM, WEAPON, RUNE, CHARPIECE, SEED };

/// The bag: all that the player owns apart from heroes, one kind to a tab.
class MaterialInvenWindow : public Window {
public:
    MaterialInvenWindow() : Window("MaterialInvenWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    /// Lists the tab anew, from its top.
    void UpdateWindow();
    void UpdateCapacityUI();

    MaterialInvenWindowTabType m_CurMaterialInvenWindowTabType = MaterialInvenWindowTabType::MIT;

private:
    RecyclingList* m_List = nullptr;
    /// What the cells show, the greatest sort point first.
    std::vector<MaterialItemTable> m_Entries;
};

}  // namespace crownlane
