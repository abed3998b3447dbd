/*
 * Loads a component's layout below its node and finds the widgets in it by GUI id. Awake loads the
 * layout, and the InitGUI message comes later, when the lookups behind Find and Bind can succeed.
 */
#include "frame/GuiComponent.h"

#include "base/Format.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "frame/gui/UI_IDManager.h"

namespace crownlane {
namespace {

// Searches depth first, starting with the node itself; of several nodes with the same id the first
// one met is returned.
Node* FindBelow(Node& node, int id) {
    if (node.Id() == id) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = FindBelow(*child, id)) return found;
    }
    return nullptr;
}

}  // namespace

GuiComponent::GuiComponent(std::string layout) : m_Layout(std::move(layout)) {
    Handle("InitGUI", [this] {
        // The flag is set before the call, so a repeated message does nothing, even one sent from
        // within InitGUI.
        if (!std::exchange(m_InitGUI, true)) InitGUI();
    });
}

void GuiComponent::Awake() {
    if (!m_Layout.empty()) m_MainPanel = &LoadLayout(m_Layout, GetNode());
}

Node& GuiComponent::FindNode(int id) const {
    // The component's own nodes come first, so an id that another layout also uses still leads to
    // its own widget.
    Node* node = FindBelow(GetNode(), id);
    if (!node) node = UI_IDManager::FindInID<Node>(id);
    if (!node) FailToFind(id);
    return *node;
}

void GuiComponent::Bind(int buttonId, std::function<void()> action) const {
    Find<Button>(buttonId).OnClick(std::move(action));
}

void GuiComponent::FailToFind(int id) const {
    throw LayoutError(Format("{0}: no widget of the expected kind has the id {1}", GetNode().Name(), id));
}

}  // namespace crownlane
