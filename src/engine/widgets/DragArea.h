#pragma once

#include <functional>

#include "engine/widgets/Widget.h"

namespace crownlane {

/// Reports drags and the wheel, also those that begin on a button below it. Places are in its own space, so it should
/// stand still while its children move.
class DragArea : public Widget {
public:
    void OnDrag(std::function<void(Vec2 delta)> action) { m_OnDrag = std::move(action); }
    void OnZoom(std::function<void(float notches, Vec2 at)> action) { m_OnZoom = std::move(action); }

    bool TakesInput() const override { return true; }
    bool WantsDrag(Vec2) const override { return true; }

    void OnPointerMove(const Pointer& pointer) override {
        if (m_OnDrag) m_OnDrag(pointer.m_Delta);
    }

    bool OnWheel(const Pointer& pointer, float notches) override {
        if (m_OnZoom) m_OnZoom(notches, pointer.m_Position);
        return true;
    }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<DragArea>(*this); }

    void Remap(const CloneMap&) override {
        m_OnDrag = nullptr;
        m_OnZoom = nullptr;
    }

private:
    std::function<void(Vec2)> m_OnDrag;
    std::function<void(float, Vec2)> m_OnZoom;
};

}  // namespace crownlane
