#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct DayRewardTable;

/// One day of the login rewards. Past days bear a stamp, and today's comes down as the player watches.
class DayRewardSlot : public Component {
public:
    void SetData(const DayRewardTable& day, int today);
};

}  // namespace crownlane
