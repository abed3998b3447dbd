/*
 * Keeps the scene's tree, in which parents own their children. `m_Active` is a node's own switch
 * and `m_Shown` is that switch combined with its ancestors', so changes of either kind go through
 * `RefreshShown`, which then tells the components. Destroying first retires a subtree and then
 * hands it to the scene, so hooks still running on it do not lose their node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/draw/Drawable.h"
#include "engine/scene/Scene.h"

namespace crownlane {

Node::Node(Scene& scene, Node* parent, std::string name) : m_Scene(scene), m_Parent(parent), m_Name(std::move(name)) {}

// Leaves out the root's name except for the root itself: B under A under the root is "A/B".
std::string Node::Path() const { return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

Node& Node::AddChild(std::string name, bool active) {
    Node& child = *m_Children.emplace_back(std::make_unique<Node>(m_Scene, this, std::move(name)));
    child.m_Active = active;
    child.m_Shown = m_Shown && active;
    m_ActiveChildren += active;
    return child;
}

// Needs a parent. The caller must store the result, or the node dies with it, and must restore
// `m_Parent` and the new parent's count of active children.
std::unique_ptr<Node> Node::Detach() {
    Node& parent = *std::exchange(m_Parent, nullptr);
    parent.m_ActiveChildren -= m_Active;
    auto& siblings = parent.m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node& parent) {
    // A node under itself or its own descendant would form a ring that owns itself. This also
    // turns away a root, which has no parent to leave.
    if (m_Destroyed || parent.IsWithin(*this)) return;
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    parent.m_ActiveChildren += m_Active;
    RefreshShown();
}

void Node::SetSiblingIndex(size_t index) {
    Node* parent = m_Parent;
    if (!parent) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent->m_Children;
    // The index counts without the node itself: moving A to 1 in A, B, C gives B, A, C. Too large
    // an index means the end. The parent stays the same, so visibility needs no refresh.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    m_Parent = parent;
    parent->m_ActiveChildren += m_Active;
}

bool Node::IsWithin(const Node& other) const { return this == &other || (m_Parent && m_Parent->IsWithin(other)); }

// Looks at the node itself, then depth first through its children. A path settles on the first
// match of its first name: if that A has no B, "A/B" gives null even when a later A has one.
Node* Node::Find(std::string_view path) {
    if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
        Node* first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }
    if (m_Name == path) return this;
    for (const auto& child : m_Children) {
        if (Node* found = child->Find(path)) return found;
    }
    return nullptr;
}

// Loops that run hooks or visitors count, because those may add children and components.
void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Visit(visit);
}

Node& Node::CopyInto(Node& parent, CloneMap& map) const {
    // Counted before the copy is added, since `parent` may be this very node and the copy would
    // then be copied in turn.
    const size_t childCount = m_Children.size();
    Node& copy = parent.AddChild(m_Name, m_Active);
    map.m_Copies[this] = &copy;
    copy.m_Position = m_Position;
    copy.m_LayoutOffset = m_LayoutOffset;
    copy.m_Scale = m_Scale;
    copy.m_Rotation = m_Rotation;
    copy.m_Opacity = m_Opacity;
    copy.m_Depth = m_Depth;
    copy.m_Id = m_Id;
    copy.m_Layer = m_Layer;
    copy.m_Mirrored = m_Mirrored;
    for (const auto& original : m_Components) {
        std::unique_ptr<Component> component = original->Copy();
        if (!component) continue;
        // `Component`'s copy constructor does not carry this over, and without it a clone of the
        // clone would lose its default components.
        component->m_MakeDefault = original->m_MakeDefault;
        map.m_Copies[original.get()] = component.get();
        map.m_Components.push_back(component.get());
        copy.Attach(std::move(component));
    }
    for (size_t i = 0; i < childCount; ++i) m_Children[i]->CopyInto(copy, map);
    return copy;
}

// Works in passes over the whole clone: references are redirected before any `Awake`, and every
// component is awake before the first is enabled, so hooks can rely on their neighbours.
Node& Node::Clone(Node& parent) const {
    CloneMap map;
    Node& copy = CopyInto(parent, map);
    for (Component* component : map.m_Components) component->Remap(map);
    for (Component* component : map.m_Components) component->Awake();
    for (Component* component : map.m_Components) component->SetEnabled(component->m_Node->m_Shown);
    return copy;
}

void Node::Retire() {
    // Hiding comes first, so `OnDisable` precedes `OnDestroy`; once marked destroyed, a node
    // ignores `SetActive`.
    SetActive(false);
    Visit([](Node& node) {
        if (std::exchange(node.m_Destroyed, true)) return;
        for (size_t i = 0; i < node.m_Components.size(); ++i) node.m_Components[i]->OnDestroy();
        node.m_Life.reset();
    });
}

void Node::Destroy() {
    if (m_Destroyed) return;
    Retire();
    // The parent is checked only now, because a hook in `Retire` may have called `Destroy` again
    // and detached the node already. A root is retired but stays with its owner.
    if (m_Parent) m_Scene.m_Destroyed.push_back(Detach());
}

void Node::DestroyAfter(float seconds) {
    m_Scene.m_Timers.Add(*this, nullptr, "", m_Scene.GetTime().m_Now + seconds, [this] { Destroy(); });
}

// Each `Destroy` takes the last child off the list. Children of a destroyed node stay listed and
// ignore the call, so without the check the loop would not end.
void Node::DestroyChildren() {
    while (!m_Destroyed && !m_Children.empty()) m_Children.back()->Destroy();
}

std::weak_ptr<const void> Node::Life() const {
    // Made on first request. A destroyed node gives an expired pointer, even while its memory
    // still exists.
    if (!m_Life && !m_Destroyed) m_Life = std::make_shared<const bool>();
    return m_Life;
}

void Node::SetActive(bool active) {
    if (m_Destroyed || std::exchange(m_Active, active) == active) return;
    if (m_Parent) m_Parent->m_ActiveChildren += active ? 1 : -1;
    RefreshShown();
}

void Node::SetShownBelow(bool parentShown, std::vector<Node*>& changed) {
    const bool shown = parentShown && m_Active;
    // Nothing below can change when this node does not, so the walk stops here.
    if (std::exchange(m_Shown, shown) == shown) return;
    changed.push_back(this);
    for (const auto& child : m_Children) child->SetShownBelow(shown, changed);
}

// The whole subtree has its new state before the first hook runs, and a hook may change it again.
void Node::RefreshShown() {
    std::vector<Node*> changed;
    SetShownBelow(!m_Parent || m_Parent->m_Shown, changed);
    for (Node* node : changed) {
        // `m_Shown` is read anew for each component: if a hook has hidden the node again, the rest
        // are told so.
        for (size_t i = 0; i < node->m_Components.size(); ++i) node->m_Components[i]->SetEnabled(node->m_Shown);
    }
}

Layer Node::GetLayer() const {
    if (m_Layer) return *m_Layer;
    return m_Parent ? m_Parent->GetLayer() : Layer::UI;
}

Affine Node::LocalTransform() const {
    // Mirroring flips x only, so a scale of (2, 1) becomes (-2, 1), and the children flip along.
    return Affine::Place(m_LayoutOffset + m_Position, m_Rotation, {m_Mirrored ? -m_Scale.x : m_Scale.x, m_Scale.y});
}

Affine Node::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    // Undoes what `LocalTransform` adds. With a parent moved by 100 and a layout offset of 10, a
    // world x of 150 gives 50 - 10 = 40.
    m_Position = (m_Parent ? m_Parent->WorldTransform().Inverse().Apply(position) : position) - m_LayoutOffset;
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    component->m_Serial = ++m_Scene.m_LastSerial;
    if (Drawable* drawable = component->AsDrawable()) {
        m_Drawables.push_back(drawable);
        // The first widget attached remains the node's widget.
        if (!m_Widget) m_Widget = drawable->AsWidget();
    }
    m_Components.push_back(std::move(component));
}

bool Node::Send(std::string_view handler) {
    bool handled = false;
    // All components get the message, not just the first to handle it, until a handler destroys
    // the node.
    for (size_t i = 0; i < m_Components.size() && !m_Destroyed; ++i) handled |= m_Components[i]->Receive(handler);
    return handled;
}

void Node::SendUpwards(std::string_view handler) {
    if (!Send(handler) && m_Parent) m_Parent->SendUpwards(handler);
}

}  // namespace crownlane
