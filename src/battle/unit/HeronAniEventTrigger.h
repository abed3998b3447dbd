#pragma once

#include <string_view>

#include "battle/unit/Heron.h"

namespace crownlane {

/// Hands the events of a figure's clips to its unit.
class HeronAniEventTrigger {
public:
    explicit HeronAniEventTrigger(Heron& parent) : m_ParentHeron(&parent) {}

    void operator()(std::string_view event) const {
        if (event == "AttackEvent") m_ParentHeron->AttackEvent();
        if (event == "AttackEndEvent" || event == "DamageEndEvent") m_ParentHeron->AttackEndEvent();
    }

private:
    Heron* m_ParentHeron;
};

}  // namespace crownlane
