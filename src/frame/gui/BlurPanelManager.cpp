/*
 * Keeps the open panels sorted from the top down and, after each change, gives the first the plain
 * layer and the second the blurred one. The renderer's blur is on only while two or more are
 * listed.
 */
#include "frame/gui/BlurPanelManager.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"

namespace crownlane {

void BlurPanelManager::AddBlurPanel(Node& panel) {
    if (std::ranges::count(m_PanelBlurData, &panel, &PanelBlurData::m_TrPanel) > 0) return;
    const Panel* widget = panel.Get<Panel>();
    // Inserted in front so that, with the stable sort, the newest of equal depths counts as
    // topmost: a second panel of depth 10 goes above the first. The depth is read only here, so
    // later order changes go unseen.
    m_PanelBlurData.insert(m_PanelBlurData.begin(), {&panel, widget ? widget->Order() : 0});
    UpdateBlurChildPanel();
}

void BlurPanelManager::RemoveBlurPanel(const Node& panel) {
    std::erase_if(m_PanelBlurData, [&panel](const PanelBlurData& entry) { return entry.m_TrPanel == &panel; });
    UpdateBlurChildPanel();
}

bool BlurPanelManager::ListPanelSort(const PanelBlurData& a, const PanelBlurData& b) {
    return a.m_PanelDepth > b.m_PanelDepth;
}

// Nodes inherit their layer, so a battlefield inside a panel keeps its own.
void BlurPanelManager::UpdateBlurChildPanel() {
    std::ranges::stable_sort(m_PanelBlurData, ListPanelSort);
    const bool isBlurred = m_PanelBlurData.size() >= 2;
    if (isBlurred) m_PanelBlurData[1].m_TrPanel->SetLayer(Layer::UI_Blur);
    if (!m_PanelBlurData.empty()) m_PanelBlurData[0].m_TrPanel->SetLayer(Layer::UI);
    GetScene().GetRenderer().SetBlur(isBlurred);
}

}  // namespace crownlane
