#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace crownlane {

class Drawable;
class Widget;

/// Which camera draws a node, and whether it lies behind the blur.
enum class Layer : std::uint8_t { UI, UI_Blur, BattleGround };

/// An object of the scene: a place in the tree that owns its children and components.
class Node {
public:
    static constexpr int kNoId = -1;

    Node(Scene& scene, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Scene& GetScene() const { return m_Scene; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;
    /// The GUI id that a layout gave it.
    int Id() const { return m_Id; }
    void SetId(int id) { m_Id = id; }

    // The tree.
    Node* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    Node& AddChild(std::string name, bool active = true);
    /// Moves it to the end of `parent`'s children, with its local placement unchanged.
    void SetParent(Node& parent);
    void SetSiblingIndex(size_t index);
    /// Whether this is `other` or lies below it.
    bool IsWithin(const Node& other) const;
    /// The first of this node and those below it, hidden ones included, that has the name. "a/b" looks for b within a.
    Node* Find(std::string_view path);
    /// Visits this node and all below it, each before its children.
    void Visit(const std::function<void(Node&)>& visit);
    /// A copy of the subtree under `parent`, whose components refer to each other as the originals do.
    Node& Clone(Node& parent) const;
    /// It leaves the tree at once, but its memory lasts until the frame ends, so a handler may destroy its own button.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    std::weak_ptr<const void> Life() const;

    // Showing. A node is shown when it and all above it are active.
    void SetActive(bool active);
    bool IsActive() const { return m_Active; }
    bool IsShown() const { return m_Shown; }
    /// Lets a walk over what is shown pass by a closed window without reading the nodes beneath it.
    bool HasActiveChildren() const { return m_ActiveChildren > 0; }
    /// Its own layer, else that of its parent.
    Layer GetLayer() const;
    std::optional<Layer> OwnLayer() const { return m_Layer; }
    void SetLayer(std::optional<Layer> layer) { m_Layer = layer; }
    /// Multiplies the opacity of everything below it too.
    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }
    /// Siblings are drawn by rising depth, and in child order where that is equal.
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    // Placement, relative to the parent. Rotations are counter-clockwise degrees.
    Vec2 Position() const { return m_Position; }
    void SetPosition(Vec2 position) { m_Position = position; }
    void SetX(float x) { m_Position.x = x; }
    void SetY(float y) { m_Position.y = y; }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = Vec2(scale); }
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }
    /// Swaps left and right, whatever the scale.
    bool IsMirrored() const { return m_Mirrored; }
    void SetMirrored(bool mirrored) { m_Mirrored = mirrored; }
    /// The place that a row, grid or anchor gives it. The position counts from there, so layouts and tweens never
    /// fight.
    Vec2 LayoutOffset() const { return m_LayoutOffset; }
    void SetLayoutOffset(Vec2 offset) { m_LayoutOffset = offset; }
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().m_Origin; }
    void SetWorldPosition(Vec2 position);

    // Components.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Those of its components that have a look, in their order, and the first of them that is a widget: known as
    /// they are added, since the frame asks for them of every node it draws.
    const std::vector<Drawable*>& Drawables() const { return m_Drawables; }
    Widget* OwnWidget() const { return m_Widget; }
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    template <class T>
    T* Get() const;
    /// On this node or the nearest one above.
    template <class T>
    T* FindAbove() const;
    /// On this node and all below it, hidden ones included, in tree order.
    template <class T>
    std::vector<T*> AllBelow();
    template <class T>
    T* FindBelow() const;
    /// Runs the handler of that name on each component that has one, and tells whether any had.
    bool Send(std::string_view handler);
    /// Sends it to the nearest node, at or above this one, that has such a handler.
    void SendUpwards(std::string_view handler);

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshShown();
    void SetShownBelow(bool parentShown, std::vector<Node*>& changed);
    Node& CopyInto(Node& parent, CloneMap& map) const;
    std::unique_ptr<Node> Detach();
    void Retire();

    Scene& m_Scene;
    Node* m_Parent;
    std::string m_Name;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<Drawable*> m_Drawables;
    Widget* m_Widget = nullptr;
    mutable std::shared_ptr<const bool> m_Life;
    Vec2 m_Position{0};
    Vec2 m_LayoutOffset{0};
    Vec2 m_Scale{1};
    float m_Rotation = 0;
    float m_Opacity = 1;
    float m_Depth = 0;
    int m_Id = kNoId;
    int m_ActiveChildren = 0;
    std::optional<Layer> m_Layer;
    bool m_Mirrored = false;
    bool m_Active = true;
    bool m_Shown = true;
    bool m_Destroyed = false;
};

/// From the originals of a cloned subtree to their copies. What lies outside the subtree maps to itself.
class CloneMap {
public:
    template <class T>
    T* operator()(T* original) const {
        using Base = std::conditional_t<std::is_same_v<T, Node>, Node, Component>;
        const auto found = m_Copies.find(static_cast<Base*>(original));
        return found == m_Copies.end() ? original : static_cast<T*>(static_cast<Base*>(found->second));
    }

private:
    friend class Node;

    std::unordered_map<const void*, void*> m_Copies;
    std::vector<Component*> m_Components;
};

template <class T, class... Arguments>
T& Node::Add(Arguments&&... arguments) {
    auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *owned;
    Component& component = added;
    if constexpr (std::is_default_constructible_v<T>) {
        component.m_MakeDefault = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    Attach(std::move(owned));
    component.Awake();
    component.SetEnabled(m_Shown);
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : m_Components) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Node::FindAbove() const {
    if (T* found = Get<T>()) return found;
    return m_Parent ? m_Parent->FindAbove<T>() : nullptr;
}

template <class T>
std::vector<T*> Node::AllBelow() {
    std::vector<T*> all;
    Visit([&all](Node& node) {
        for (const auto& component : node.m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

template <class T>
T* Node::FindBelow() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : m_Children) {
        if (T* found = child->template FindBelow<T>()) return found;
    }
    return nullptr;
}

}  // namespace crownlane
