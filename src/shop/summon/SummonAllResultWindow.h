#pragma once

#include <vector>

#include "frame/Window.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class HeroList;

/// Lists the heroes that a summon-all brought, the highest grade first.
class SummonAllResultWindow : public Window {
public:
    SummonAllResultWindow() : Window("SummonAllResultWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void UpdateResultList();

    std::vector<HeroPtr> m_SummonCharList;

private:
    HeroList* m_List = nullptr;
};

}  // namespace crownlane
