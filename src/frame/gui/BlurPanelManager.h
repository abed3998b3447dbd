#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace crownlane {

/// The open panels by drawing order. While there are two or more, all under the top one are blurred.
class BlurPanelManager final : public Component {
public:
    /// A panel that is in the stack already stays as it is.
    void AddBlurPanel(Node& panel);
    void RemoveBlurPanel(const Node& panel);

private:
    struct PanelBlurData {
        Node* m_TrPanel;
        int m_PanelDepth;
    };

    static bool ListPanelSort(const PanelBlurData& a, const PanelBlurData& b);
    void UpdateBlurChildPanel();

    std::vector<PanelBlurData> m_PanelBlurData;
};

}  // namespace crownlane
