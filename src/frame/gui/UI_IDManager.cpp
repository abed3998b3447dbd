#include "frame/gui/UI_IDManager.h"

#include <unordered_map>

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace crownlane {
namespace {

std::unordered_map<int, Weak<Node>> nodesById;
bool isBuilt = false;

}  // namespace

void UI_IDManager::Init(Scene& scene) {
    Node* root = scene.Root().Find(kRootName);
    if (isBuilt || !root || !root->IsShown()) return;
    root->Visit([](Node& node) {
        if (node.Id() != Node::kNoId) nodesById.try_emplace(node.Id(), &node);
    });
    isBuilt = true;
}

void UI_IDManager::Reset() {
    nodesById.clear();
    isBuilt = false;
}

Node* UI_IDManager::FindNode(int id) {
    const auto found = nodesById.find(id);
    return found == nodesById.end() ? nullptr : found->second.Get();
}

void UI_IDManager::SetButtonEvent(int id, Node& target, std::string handler) {
    if (auto* button = FindInID<Button>(id)) button->Bind(target, std::move(handler));
}

}  // namespace crownlane
