#pragma once

#include <vector>

#include "frame/Window.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

class RecyclingList;

/// The owned seeds, to choose one for the farm.
class SeedListWindow : public Window {
public:
    SeedListWindow() : Window("SeedListWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void UpdateList();

private:
    RecyclingList* m_List = nullptr;
    std::vector<const MaterialItemTable*> m_Seeds;
};

}  // namespace crownlane
