#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

/// A ring that spreads where the screen was pressed.
class ScreenTouch final : public Component {
public:
    /// Shows it for a second.
    void Active();
};

class ScreenTouchEffectManager final : public Component {
protected:
    void LateUpdate() override;

private:
    std::vector<ScreenTouch*> m_EffectList;
};

}  // namespace crownlane
