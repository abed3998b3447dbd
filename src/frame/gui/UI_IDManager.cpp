/*
 * Builds a one-time index from id to node by walking the shown GUI root, then serves lookups and
 * button bindings from it. Reset empties it so that Init can collect anew.
 */
#include "frame/gui/UI_IDManager.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace crownlane {

void UI_IDManager::Init(Scene& scene) {
    Node* root = scene.Root().Find(kRootName);
    if (m_Init || !root || !root->IsShown()) return;
    root->Visit([](Node& node) {
        if (node.Id() != Node::kNoId) m_IDList.try_emplace(node.Id(), &node);
    });
    m_Init = true;
}

void UI_IDManager::Reset() {
    m_IDList.clear();
    m_Init = false;
}

Node* UI_IDManager::FindNode(int id) {
    const auto found = m_IDList.find(id);
    // Entries are weak, so a node destroyed since then yields null too.
    return found == m_IDList.end() ? nullptr : found->second.Get();
}

void UI_IDManager::SetButtonEvent(int id, Node& target, std::string handler) {
    if (auto* button = FindInID<Button>(id)) button->Bind(target, std::move(handler));
}

}  // namespace crownlane
