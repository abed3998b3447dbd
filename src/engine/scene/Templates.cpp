/*
 * Wraps each single template as a source that answers to one exact name. Sources are asked from
 * last to first until one returns a node, so a later template hides an earlier one of the same
 * name.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Node.h"

namespace crownlane {

void Templates::Add(std::string name, std::function<void(Node&)> build) {
    AddSource([name = std::move(name), build = std::move(build)](std::string_view wanted, Node& parent) -> Node* {
        if (wanted != name) return nullptr;
        Node& node = parent.AddChild(name);
        build(node);
        return &node;
    });
}

Node* Templates::Instantiate(std::string_view name, Node& parent) const {
    for (auto source = m_Sources.rbegin(); source != m_Sources.rend(); ++source) {
        if (Node* node = (*source)(name, parent)) return node;
    }
    return nullptr;
}

}  // namespace crownlane
