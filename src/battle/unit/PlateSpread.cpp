#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "battle/unit/Heron.h"
#include "battle/unit/HeronPlate.h"

namespace crownlane {
namespace {

/// Between two bars, one lifted over the other.
constexpr float kBarGap = 2;
/// Bars are spread before the units move in a frame, so those nearly touching count as touching: two units that pass
/// each other close in by as much as this in one frame.
constexpr float kStepMargin = 32;

struct Bar {
    HeronPlate* m_Plate;
    /// At the plate's own place.
    Rect m_Home;
    Vec2 m_Offset{0};
    /// The height of the unit's row on the lane.
    float m_Row;

    Rect Placed() const { return {m_Home.m_Min + m_Offset, m_Home.m_Max + m_Offset}; }
};

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 margin{kStepMargin, 0};
    return !Rect{a.m_Min - margin, a.m_Max + margin}.Intersection(b).IsEmpty();
}

/// How far the bar must rise to clear every bar placed before it.
float LiftClear(const Rect& bar, std::span<const Bar> placed) {
    float lift = 0;
    for (auto other = placed.begin(); other != placed.end();) {
        const Rect raised{bar.m_Min + Vec2(0, lift), bar.m_Max + Vec2(0, lift)};
        if (!Overlap(raised, other->Placed())) {
            ++other;
            continue;
        }
        lift = other->Placed().m_Max.y - bar.m_Min.y + kBarGap;
        other = placed.begin();
    }
    return lift;
}

/// Moves the bars of one height along, keeping their order, until each stands clear of the next, by the least
/// squared distance in all: the bars that crowd one spot share it and spread evenly around it.
void SpreadAlong(std::span<Bar* const> bars) {
    // Each bar's left edge, less the room that the bars before it need; these must not fall from one bar to the next.
    std::vector<float> wanted;
    float room = 0;
    for (const Bar* bar : bars) {
        wanted.push_back(bar->m_Home.m_Min.x - room);
        // A little more than the margin, lest rounding leave them touching after all.
        room += bar->m_Home.Size().x + kStepMargin + kBarGap;
    }
    // Neighbours that would fall are pooled, and stand at their pool's mean.
    struct Pool {
        float m_Sum;
        size_t m_Count;
        float Mean() const { return m_Sum / static_cast<float>(m_Count); }
    };
    std::vector<Pool> pools;
    for (const float value : wanted) {
        pools.push_back({value, 1});
        while (pools.size() > 1 && pools[pools.size() - 2].Mean() > pools.back().Mean()) {
            const Pool last = pools.back();
            pools.pop_back();
            pools.back().m_Sum += last.m_Sum;
            pools.back().m_Count += last.m_Count;
        }
    }
    size_t next = 0;
    for (const Pool& pool : pools) {
        for (size_t i = 0; i < pool.m_Count; ++i, ++next) bars[next]->m_Offset.x = pool.Mean() - wanted[next];
    }
}

/// The bars of each row take turns on two heights, so that neighbours stand apart, and then spread along.
void ArrangeRows(std::vector<Bar>& bars) {
    std::map<float, std::vector<Bar*>> rows;
    for (Bar& bar : bars) rows[bar.m_Row].push_back(&bar);
    for (auto& [height, row] : rows) {
        std::ranges::sort(row, {}, [](const Bar* bar) { return bar->m_Home.Centre().x; });
        std::array<std::vector<Bar*>, 2> levels;
        for (Bar* bar : row) {
            const auto roomAfter = [&](const std::vector<Bar*>& level) {
                return level.empty() ? kStepMargin : bar->m_Home.m_Min.x - level.back()->m_Home.m_Max.x;
            };
            // The lower height while it has room, else the one with more room.
            const bool upper = roomAfter(levels[0]) < kStepMargin && roomAfter(levels[1]) > roomAfter(levels[0]);
            if (upper) bar->m_Offset.y = bar->m_Home.Size().y + kBarGap;
            levels[upper ? 1 : 0].push_back(bar);
        }
        for (const auto& level : levels) SpreadAlong(level);
    }
}

}  // namespace

void SpreadPlates(const std::vector<Heron*>& units, bool inRows) {
    std::vector<Bar> bars;
    for (Heron* unit : units) {
        // One still walking into view is not seen, and must not push those that are.
        if (!unit->GetNode().IsShown() || unit->GetNode().Opacity() <= 0) continue;
        HeronPlate& plate = unit->Plate();
        if (const std::optional<Rect> box = plate.BarBox()) bars.push_back({&plate, *box, {0, 0}, unit->Position().y});
    }
    if (inRows) ArrangeRows(bars);
    // The lowest bar keeps its place, and each one higher up rises clear of those placed before it.
    std::ranges::sort(bars, {}, [](const Bar& bar) { return std::pair(bar.Placed().m_Min.y, bar.Placed().m_Min.x); });
    for (auto placing = bars.begin(); placing != bars.end(); ++placing) {
        placing->m_Offset.y += LiftClear(placing->Placed(), {bars.begin(), placing});
        placing->m_Plate->SetOffset(placing->m_Offset);
    }
}

}  // namespace crownlane
