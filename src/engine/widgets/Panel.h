#pragma once

#include "engine/widgets/Widget.h"

namespace crownlane {

/// The root of a window, or a part of one that clips. Its opacity is its node's.
class Panel : public Widget {
public:
    /// Higher orders lie on top, across the whole scene. A panel without one has that of the panel above it, or 0.
    int Order() const;
    std::optional<int> OwnOrder() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }
    void SetClips(bool clips) { m_Clips = clips; }

    /// A modal panel takes every press, anywhere on the screen, that nothing above it takes.
    bool IsModal() const { return m_Modal; }
    void SetModal(bool modal) { m_Modal = modal; }
    /// Darkens the whole screen under it, from 0 to 1.
    void SetDimming(float dimming) { m_Dimming = dimming; }
    /// Promises that nothing shows through its box, so that what it covers need not be drawn.
    bool IsOpaque() const { return m_Opaque; }
    void SetOpaque(bool opaque) { m_Opaque = opaque; }
    /// A press on it that is still held when it is hidden goes to what lay under it.
    bool HandsOnPress() const { return m_HandsOnPress; }
    void SetHandsOnPress(bool handsOn) { m_HandsOnPress = handsOn; }
    bool Dims() const { return m_Dimming > 0; }

    void Draw(const DrawContext& context) override;
    std::optional<Rect> Clip() const override;
    bool TakesInput() const override { return m_Modal || Widget::TakesInput(); }
    Panel* AsPanel() final { return this; }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Panel>(*this); }

private:
    std::optional<int> m_Order;
    float m_Dimming = 0;
    bool m_Clips = false;
    bool m_Modal = false;
    bool m_Opaque = false;
    bool m_HandsOnPress = false;
};

}  // namespace crownlane
