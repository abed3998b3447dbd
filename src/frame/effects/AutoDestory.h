#pragma once

#include "engine/scene/Node.h"

namespace crownlane {

/// Destroys its node some time after its first frame.
class AutoDestory final : public Component {
public:
    float m_MaxLifeTime = 2;

protected:
    void OnStart() override { GetNode().DestroyAfter(m_MaxLifeTime); }
};

}  // namespace crownlane
