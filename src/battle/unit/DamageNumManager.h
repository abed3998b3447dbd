#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

class DamageNum;
class Heron;
struct AttackData;

/// A small pool of damage numbers, as children of its node. When all are in use a hit shows none.
class DamageNumManager : public Component {
public:
    void CreateDamageNum(const AttackData& attack, double amount, Heron& target);
    /// Takes the battle's remarks, such as a dodge or a stun. They are not shown: their effects tell of them.
    void CreateDamageNumETC(std::string_view /*text*/, const Heron& /*unit*/) const {}
    DamageNum* GetEmptyDamageNum();
    void Clear();
    void SetLayerType() const;

    std::vector<DamageNum*> m_DamageNumList;
};

}  // namespace crownlane
