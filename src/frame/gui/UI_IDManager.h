#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace crownlane {

/// The nodes of the GUI by their ids, collected once at start-up. What is made later is never in it.
class UI_IDManager {
public:
    static constexpr std::string_view kRootName = "UI Root (2D)";

    /// Of two nodes with one id the first in tree order wins. Without a GUI root it does nothing, and may be tried
    /// again.
    static void Init(Scene& scene);
    static void Reset();

    /// The node itself for `Node`. Null when there is no such id, or no such component on it.
    template <class T>
    static T* FindInID(int id) {
        return On<T>(FindNode(id));
    }

    /// Adds a binding: a click sends `handler` to `target`. A missing button is passed over.
    static void SetButtonEvent(int id, Node& target, std::string handler);
    static void ClearSubObj(Node& holder) { holder.DestroyChildren(); }

    template <class T>
    static T* GetChildGameObject(Node& root, std::string_view name) {
        return On<T>(root.Find(name));
    }

private:
    static Node* FindNode(int id);

    template <class T>
    static T* On(Node* node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }

    static inline std::unordered_map<int, Weak<Node>> m_IDList;
    static inline bool m_Init = false;
};

}  // namespace crownlane
