/*
 * Loads a layout from text and touches its nodes as a finger would. An address leads to a node,
 * the node to its rectangle on the screen, and the touch goes through the scene's input and a
 * frame.
 */
#pragma once

#include "engine/inspect/Inspect.h"
#include "engine/layout/Layouts.h"
#include "tests/support/TestScene.h"

namespace crownlane {

/// A test scene with a layout written in the test, and a finger. Each touch takes a frame.
struct GuiScene : TestScene {
    using Kind = InputEvent::Kind;

    Node& Load(std::string_view xml) { return m_Scene.GetLayouts().LoadText(xml, Root()); }

    Node& At(std::string_view address) {
        Node* node = FindNode(m_Scene, address);
        if (!node) throw std::runtime_error("there is no " + std::string(address));
        return *node;
    }

    template <class T>
    T& Get(std::string_view address) {
        // The node must hold a T.
        return *At(address).Get<T>();
    }

    Rect Pixels(std::string_view address) { return ScreenRect(At(address)).value(); }
    Vec2 Middle(std::string_view address) { return Pixels(address).Centre(); }

    void Send(InputEvent event) {
        m_Scene.PushInput(std::move(event));
        Frames(1);
    }

    void Down(Vec2 pixel) { Send({Kind::PointerDown, pixel}); }
    void Move(Vec2 pixel) { Send({Kind::PointerMove, pixel}); }
    // Lifts where the pointer last was, so after a Move the release lands at the place moved to.
    void Up() { Send({Kind::PointerUp, m_Scene.GetInput().m_Pointer}); }

    void Tap(std::string_view address) {
        // The middle is looked up once, so the release stays on the pressed pixel even if the
        // press moves the node.
        Down(Middle(address));
        Up();
    }
};

}  // namespace crownlane
