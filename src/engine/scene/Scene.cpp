/*
 * Runs the scene's frame in a fixed order: clocks, input, fixed steps, updates, timers, routines,
 * tweens, late updates and clean-up. Hook lists and the list of unstarted components hold raw
 * pointers, so destroyed nodes are kept until the end of Step, when those lists are purged first.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/layout/Layouts.h"
#include "engine/ports/Http.h"

namespace crownlane {
namespace {

/// A frame that took longer (a dragged window, a debugger) counts as this long, so the game never races to catch up.
constexpr float kLongestFrame = 1.0f / 3;

}  // namespace

Scene::Scene(const Ports& ports) : m_Ports(ports), m_Layouts(std::make_unique<Layouts>()) {
    // Sources added later are asked first, so a template can take over the name of a layout.
    m_Templates.AddSource([this](std::string_view name, Node& parent) { return m_Layouts->TryLoad(name, parent); });
}

Scene::~Scene() { m_Root.Retire(); }

void Scene::Step(float realSeconds) {
    ++m_Time.m_Frame;
    // A step of 1 second counts as 1/3; at scale 2, game time then advances by 2/3.
    m_Time.m_RealDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    m_Time.m_Delta = m_Time.m_RealDelta * m_Time.m_Scale;
    m_Time.m_RealNow += m_Time.m_RealDelta;
    m_Time.m_Now += m_Time.m_Delta;

    m_Ports.m_Http.Poll();
    TakeInput();
    RunFixedSteps();
    StartNewComponents();
    RunHook(Component::kUpdate, &Component::Update);
    m_Timers.RunDue(m_Time.m_Now);
    m_Routines.ResumeDue();
    m_Tweens.Advance(m_Time);
    // Components added since the first call get their OnStart here, so LateUpdate can already
    // reach them in this frame.
    StartNewComponents();
    RunHook(Component::kLateUpdate, &Component::LateUpdate);
    m_Routines.ResumeAtEndOfFrame();
    FreeDestroyed();
}

void Scene::TakeInput() {
    using Kind = InputEvent::Kind;
    // Only the pointer and the held state carry over; the other flags last one frame.
    m_Input = {.m_Pointer = m_Input.m_Pointer, .m_Held = m_Input.m_Held};
    m_InputRouter.BeginFrame();
    // The queue is emptied first, so an event pushed while routing waits for the next frame.
    for (const InputEvent& event : std::exchange(m_Events, {})) {
        const Kind kind = event.m_Kind;
        if (kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp) {
            m_Input.m_Pointer = event.m_Position;
        }
        if (kind == Kind::PointerDown) m_Input.m_Held = m_Input.m_Pressed = true;
        if (kind == Kind::PointerUp) m_Input.m_Released = std::exchange(m_Input.m_Held, false);
        if (kind == Kind::KeyDown && event.m_Key == Key::Back) m_Input.m_BackKey = true;
        m_InputRouter.Route(event);
    }
}

void Scene::RunFixedSteps() {
    const float frameDelta = std::exchange(m_Time.m_Delta, kFixedStepSeconds);
    // Whole steps catch up with game time and the remainder carries over: frames of 1/30 s run 1,
    // 2 and 2 steps, which makes 0.1 s. A paused game adds none.
    for (; m_FixedNow + kFixedStepSeconds <= m_Time.m_Now + kTimeSlack; m_FixedNow += kFixedStepSeconds) {
        RunHook(Component::kFixedUpdate, &Component::FixedUpdate);
    }
    m_Time.m_Delta = frameDelta;
}

void Scene::StartNewComponents() {
    // The size is read anew each time, because OnStart may enlist further components, which then
    // start in this same pass.
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component& component = *m_Unstarted[i];
        if (component.m_Enabled && !std::exchange(component.m_Started, true)) component.OnStart();
    }
    m_Unstarted.clear();
}

void Scene::Enlist(Component& component) {
    if (!component.m_Started) m_Unstarted.push_back(&component);
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        // Lists are purged only at the end of the frame, so the flag keeps a component that is
        // disabled and enabled again from being listed twice.
        if (component.m_Unused[hook] || std::exchange(component.m_Listed[hook], true)) continue;
        m_Hooks[hook].m_Components.push_back(&component);
        m_Hooks[hook].m_Sorted = false;
    }
}

void Scene::RunHook(Component::Hook hook, void (Component::*run)()) {
    std::vector<Component*>& components = m_Hooks[hook].m_Components;
    if (!std::exchange(m_Hooks[hook].m_Sorted, true)) std::ranges::sort(components, {}, &Component::m_Serial);
    // Components that a hook enlists wait for the next run, after the list has been sorted again.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]->m_Enabled && components[i]->m_Started) (components[i]->*run)();
    }
}

void Scene::FreeDestroyed() {
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        std::erase_if(m_Hooks[hook].m_Components, [hook](Component* component) {
            component->m_Listed[hook] = component->m_Enabled && !component->m_Unused[hook];
            return !component->m_Listed[hook];
        });
    }
    std::erase_if(m_Unstarted, [](const Component* component) { return !component->m_Enabled; });
    m_Destroyed.clear();
}

}  // namespace crownlane
