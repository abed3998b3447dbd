#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace crownlane {

/// A component with widgets of its own: it loads its layout below its node, and binds to it in `InitGUI`.
class GuiComponent : public Component {
public:
    /// Runs once, when every class is in the registry and every layout is loaded.
    virtual void InitGUI() {}

    /// The node with that GUI id, in its own layout or else in any. Both throw when there is no such thing.
    Node& FindNode(int id) const;
    template <class T>
    T& Find(int id) const {
        T* found = FindNode(id).Get<T>();
        if (!found) FailToFind(id);
        return *found;
    }

    /// Runs the action, or the member function, when the button with that GUI id is clicked.
    void Bind(int buttonId, std::function<void()> action) const;
    template <class Self>
    void Bind(int buttonId, void (Self::*handler)()) {
        Bind(buttonId, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }

protected:
    explicit GuiComponent(std::string layout = "");

    void Awake() override;

    /// The layout's root; null without a layout.
    Node* m_MainPanel = nullptr;

private:
    [[noreturn]] void FailToFind(int id) const;

    std::string m_Layout;
    bool m_InitGUI = false;
};

}  // namespace crownlane
