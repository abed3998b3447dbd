#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace crownlane {

class CloneMap;
class Drawable;
class Node;
class Random;
class Scene;
struct Ports;
struct Time;

/// Behaviour on a node, which owns it; made with `Node::Add`. The node is not known until `Awake`.
class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *m_Node; }
    Scene& GetScene() const;
    const Ports& GetPorts() const;
    const Time& GetTime() const;
    Random& GetRandom() const;
    /// Game time of this frame or fixed step.
    float DeltaTime() const;

    /// Shows or hides the whole node.
    void SetActive(bool active) const;
    bool IsShown() const { return m_Enabled; }

    /// Runs the routine up to its first wait. It ends when the node is hidden, and does not start on a hidden one.
    RoutineHandle Start(Routine routine) { return Start("", std::move(routine)); }
    RoutineHandle Start(std::string name, Routine routine);
    void Stop(std::string_view name);
    void StopAllRoutines();

    /// Calls `action` after that much game time, also when the node is hidden by then.
    void CallLater(std::string name, float seconds, std::function<void()> action);
    void CancelCall(std::string_view name);

    /// Makes `Node::Send` of that name run `action`.
    void Handle(std::string name, std::function<void()> action);

    virtual Drawable* AsDrawable() { return nullptr; }
    std::weak_ptr<const void> Life() const;

protected:
    Component() = default;
    /// A copy takes no node, handlers or routines along.
    Component(const Component&) {}

    /// At creation, shown or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before its first frame as a shown component.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These three take a component that does not override them off the scene's list, so overrides must not call them.
    virtual void FixedUpdate() { m_Unused[kFixedUpdate] = true; }
    virtual void Update() { m_Unused[kUpdate] = true; }
    virtual void LateUpdate() { m_Unused[kLateUpdate] = true; }

    /// What a clone of the node gets. Unless overridden that is a new default component, where there is such a thing.
    virtual std::unique_ptr<Component> Copy() const { return m_MakeDefault ? m_MakeDefault() : nullptr; }
    /// Points a copy's references into the clone. It runs before `Awake`.
    virtual void Remap(const CloneMap&) {}

private:
    friend class Node;
    friend class Scene;

    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kHookCount };

    void SetEnabled(bool enabled);
    bool Receive(std::string_view name);

    Node* m_Node = nullptr;
    std::unique_ptr<Component> (*m_MakeDefault)() = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> m_Handlers;
    std::uint64_t m_Serial = 0;
    bool m_Unused[kHookCount] = {};
    bool m_Listed[kHookCount] = {};
    bool m_Enabled = false;
    bool m_Started = false;
    bool m_HasRoutines = false;
};

}  // namespace crownlane
