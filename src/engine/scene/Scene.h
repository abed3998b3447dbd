#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/input/InputRouter.h"
#include "engine/ports/InputEvent.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Tweens.h"

namespace crownlane {

class Canvas;
class Layouts;

/// The input of the present frame, whichever widget took it.
struct InputState {
    /// In pixels.
    Vec2 m_Pointer{0};
    bool m_Held = false;
    bool m_Pressed = false;
    bool m_Released = false;
    bool m_BackKey = false;
};

/// The tree of nodes and the frame that runs over it. It needs no display.
class Scene {
public:
    explicit Scene(const Ports& ports);
    ~Scene();

    Node& Root() { return m_Root; }
    const Ports& GetPorts() const { return m_Ports; }
    const Time& GetTime() const { return m_Time; }
    void SetTimeScale(float scale) { m_Time.m_Scale = scale; }
    Templates& GetTemplates() { return m_Templates; }
    Tweens& GetTweens() { return m_Tweens; }
    Layouts& GetLayouts() { return *m_Layouts; }
    InputRouter& GetInputRouter() { return m_InputRouter; }
    Renderer& GetRenderer() { return m_Renderer; }
    const Renderer& GetRenderer() const { return m_Renderer; }
    const InputState& GetInput() const { return m_Input; }

    /// In pixels.
    Vec2 ScreenSize() const { return m_ScreenSize; }
    void SetScreenSize(Vec2 pixels) { m_ScreenSize = pixels; }
    /// Queues the event for the next frame.
    void PushInput(InputEvent event) { m_Events.push_back(std::move(event)); }

    /// Runs one frame, all but its drawing.
    void Step(float realSeconds = kFrameSeconds);
    void Draw(Canvas& canvas) { m_Renderer.Draw(*this, canvas); }

private:
    friend class Component;
    friend class Node;

    /// The shown components that use one per-frame hook, oldest first.
    struct HookList {
        std::vector<Component*> m_Components;
        bool m_Sorted = true;
    };

    void TakeInput();
    void RunFixedSteps();
    void StartNewComponents();
    void Enlist(Component& component);
    void RunHook(Component::Hook hook, void (Component::*run)());
    void FreeDestroyed();

    Ports m_Ports;
    Time m_Time;
    double m_FixedNow = 0;
    Vec2 m_ScreenSize{kDesignWidth, kDesignHeight};
    InputState m_Input;
    std::vector<InputEvent> m_Events;
    InputRouter m_InputRouter{*this};
    Renderer m_Renderer;
    std::unique_ptr<Layouts> m_Layouts;
    Templates m_Templates;
    Routines m_Routines{m_Time};
    Timers m_Timers;
    Tweens m_Tweens;
    HookList m_Hooks[Component::kHookCount];
    std::vector<Component*> m_Unstarted;
    std::uint64_t m_LastSerial = 0;
    std::vector<std::unique_ptr<Node>> m_Destroyed;
    Node m_Root{*this, nullptr, "Scene"};
};

}  // namespace crownlane
