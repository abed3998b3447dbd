#pragma once

#include "engine/scene/Node.h"

namespace crownlane {

/// Places an effect among its siblings: they draw by rising order. It applies the order each time that it is shown.
class EffectSortOrderController : public Component {
public:
    explicit EffectSortOrderController(int order = 0) : m_CurSortOrder(order) {}

protected:
    void OnEnable() override { GetNode().SetDepth(static_cast<float>(m_CurSortOrder)); }

private:
    int m_CurSortOrder;
};

// The renderer has one order where others have a sorting order and a queue, so these are the same thing.
using RenderQueueController = EffectSortOrderController;
using RenderQueueController2 = EffectSortOrderController;

/// Keeps an effect in front of, or behind, all its siblings in a panel.
class RenderQueueModifier final : public EffectSortOrderController {
public:
    enum class RenderType { FRONT, BACK };

    explicit RenderQueueModifier(RenderType side) : EffectSortOrderController(side == RenderType::FRONT ? 1 : -1) {}
};

class UIPanelSortOrderController final : public Component {
public:
    /// Raises every panel at and below it that has an order of its own; each call raises them again.
    void Sort();

    int m_CurSortOrder = 0;
};

/// Shows the particles on its node only while the panel above is fully opaque.
class PanelAlphaParticleInActive final : public Component {
protected:
    void Update() override;
};

}  // namespace crownlane
