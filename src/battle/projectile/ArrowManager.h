#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

class Arrow;
struct AttackData;

/// Pools projectiles by effect, as children of its node.
class ArrowManager : public Component {
public:
    void CreateArrow(const AttackData& attack);
    /// A free projectile with that effect; an invisible one when effects are off or enough of them are on screen.
    Arrow& GetEmpty(std::string_view resourceName);
    void Clear();

    std::vector<Arrow*> m_ArrowList;

private:
    bool MayShowAnother() const;
};

}  // namespace crownlane
