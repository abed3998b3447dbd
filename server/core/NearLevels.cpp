/*
 * Finds the players closest to a level without sorting everyone. The level table is cut into spans
 * of experience, grouped by their distance from that level, and the world is asked span by span,
 * nearest group first. Each group is ordered by id before it joins the result, and the search ends
 * once `count` players are found.
 */
#include "server/core/NearLevels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

#include "tables/data/GameTableManager.h"

namespace crownlane::server {
namespace {

struct Span {
    std::int64_t m_Lowest = 0;
    std::int64_t m_Highest = 0;
};

/// The spans of experience of each distance from `level`, nearest first; below the first level counts as level 1.
std::map<int, std::vector<Span>> SpansByDistance(const GameTableManager& tables, int level) {
    std::map<int, std::vector<Span>> spans;
    const auto& levels = tables.m_LVT.Records();
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    int at = 1;
    for (const CharLevelTable* record : levels) {
        // If levels 1, 2 and 3 start at 0, 100 and 250, level 2 has 100 to 249 at distance 0,
        // while 0 to 99 and 250 upwards share distance 1. A level whose successor starts no higher
        // gets no span.
        if (record->m_iMinExp > from) spans[std::abs(at - level)].push_back({from, record->m_iMinExp - 1});
        from = std::max<std::int64_t>(from, record->m_iMinExp);
        at = record->m_iLevel;
    }
    spans[std::abs(at - level)].push_back({from, std::numeric_limits<std::int64_t>::max()});
    return spans;
}

}  // namespace

std::vector<const Account*> NearestLevels(const World& world, const GameTableManager& tables, std::string_view mark,
                                          const Mark& expOf, int level, size_t count, const Takes& takes) {
    std::vector<const Account*> nearest;
    for (const auto& [distance, spans] : SpansByDistance(tables, level)) {
        if (nearest.size() >= count) break;
        const size_t wanted = count - nearest.size();
        std::vector<const Account*> found;
        for (const Span& span : spans) {
            // Each span is asked for the full number, as one side of the level may have to supply
            // them all; the surplus goes after the sort.
            std::ranges::copy(world.FirstMarked(mark, expOf, span.m_Lowest, span.m_Highest, wanted, takes),
                              std::back_inserter(found));
        }
        std::ranges::sort(found, {}, [](const Account* player) { return player->m_Identity.m_ID; });
        if (found.size() > wanted) found.resize(wanted);
        std::ranges::copy(found, std::back_inserter(nearest));
    }
    return nearest;
}

}  // namespace crownlane::server
