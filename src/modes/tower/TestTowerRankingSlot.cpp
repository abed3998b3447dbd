/*
 * Prints a row's score with digit grouping and the floor unit straight after it, so 1234 becomes
 * 1,234 and the unit.
 */
#include "modes/tower/TestTowerRankingSlot.h"

#include "base/Format.h"
#include "frame/ErrorList.h"

namespace crownlane {

std::string TestTowerRankingSlot::PointText(std::int64_t point) const {
    return Format("{0:N0}{1}", point, ErrorList::GetErrorText(Text::FloorUnit));
}

}  // namespace crownlane
