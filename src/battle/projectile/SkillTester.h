#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

class Heron;

/// An aid for trying a skill out: the key F fires it from the first attacker at the first target.
class SkillTester : public Component {
public:
    // Units made for the purpose, which join the battle's pool before the first frame.
    std::vector<Heron*> m_Attackers;
    std::vector<Heron*> m_Targets;

private:
    void OnStart() override;
    void Update() override;

    bool m_wasHeld = false;
};

}  // namespace crownlane
