#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Heron;
class Label;
struct AttackData;

/// One number that jumps out of a unit and is gone a second later.
class DamageNum : public Component {
public:
    void initialize(const AttackData& attack, double amount, Heron& target);
    void Disable();

    bool m_Enable = false;

private:
    void Awake() override;
    void Update() override;

    Label* m_DamageLabel = nullptr;
    Node* m_CriticalImage = nullptr;
    float m_fLifeTime = 0;
};

}  // namespace crownlane
