/*
 * Changes scenes in two steps: Load notes a name, and LateUpdate clears the root's children and
 * runs that scene's builder.
 */
#include "templates/stand-ins/SceneList.h"

#include "base/Log.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Scene.h"

namespace crownlane {
namespace {

/// What a node that survives scene loads is named for.
constexpr std::string_view kKeptMark = "[kept] ";

bool IsKept(const Node& node) { return node.Name().starts_with(kKeptMark); }

}  // namespace

SceneList* SceneList::Of(const Scene& scene) {
    for (const auto& child : const_cast<Scene&>(scene).Root().Children()) {
        if (auto* list = child->Get<SceneList>()) return list;
    }
    return nullptr;
}

void SceneList::Load(std::string_view name) {
    // An unknown name leaves a load that is already waiting in place; a known one replaces it.
    if (!m_Builders.contains(name)) return LogError("There is no scene named {0}", name);
    m_Pending = name;
}

void SceneList::KeepAcrossLoads(Node& node) {
    if (!IsKept(node)) node.SetName(std::string(kKeptMark) + node.Name());
}

void SceneList::Quit() const { GetPorts().m_Device.Quit(); }

void SceneList::LateUpdate() {
    if (m_Pending.empty()) return;
    // The request is cleared before the builder runs, so a Load made by the builder survives until
    // the next LateUpdate.
    m_Loaded = std::exchange(m_Pending, {});
    Node& root = GetScene().Root();
    // Counting down keeps the remaining indices valid even if a child leaves the list.
    for (size_t index = root.Children().size(); index-- > 0;) {
        Node& child = *root.Children()[index];
        // The list's own node is spared, since the builders live there.
        if (&child != &GetNode() && !IsKept(child)) child.Destroy();
    }
    m_Builders.find(m_Loaded)->second(root);
}

}  // namespace crownlane
