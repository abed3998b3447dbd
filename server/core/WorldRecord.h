#pragma once

#include <map>

#include "server/core/Stored.h"

namespace crownlane::server {

/// What a world keeps beside its players and clans.
struct WorldRecord {
    /// By mode, the last period of its clock that is settled: its winners found and paid. Missing while none is.
    std::map<int, int> m_SettledPeriods;
    /// The highest id of a player who left for another world, so that it is never given again; 0 if none.
    int m_HighestDepartedID = 0;
    STORED_FIELDS(WorldRecord, m_SettledPeriods, m_HighestDepartedID);
};

}  // namespace crownlane::server
