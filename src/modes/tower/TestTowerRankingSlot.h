#pragma once

#include "modes/ranked/SimpleRankingSlot.h"

namespace crownlane {

/// A row of the tower's ranking, whose score is a count of floors.
class TestTowerRankingSlot final : public SimpleRankingSlot {
protected:
    std::string PointText(std::int64_t point) const override;
};

}  // namespace crownlane
