#pragma once

#include <string_view>
#include <vector>

#include "frame/Window.h"

namespace crownlane {

class RecyclingList;
struct RuneTable;

/// What a batch of rune making gave, the higher grades first.
class RuneResultWindow : public Window {
public:
    RuneResultWindow() : Window("RuneResultWindow") { KeepOffBlurStack(); }

    void InitGUI() override;
    void OpenWindow() override;
    /// Takes the rune state after the batch, before the owned counts are set to it.
    void CreateRefineResultItemList(std::string_view state);

    std::vector<RuneTable*> m_RefineResultList;

private:
    RecyclingList* m_List = nullptr;
};

}  // namespace crownlane
