#pragma once

#include <vector>

#include "server/core/Stored.h"

namespace crownlane::server {

/// One number for each record of a table, 0 until set. In a reply row it becomes that table's state text.
struct Counts {
    /// 0 for any place that was never set.
    int operator[](int place) const;
    // These refuse a place that no table could have, and an amount below zero.
    void Set(int place, int count);
    void Add(int place, int amount = 1);
    /// Refuses when there are fewer.
    void Take(int place, int amount = 1);

    auto begin() const { return m_Values.begin(); }
    auto end() const { return m_Values.end(); }

    std::vector<int> m_Values;
    STORED_FIELDS(Counts, m_Values);
};

}  // namespace crownlane::server
