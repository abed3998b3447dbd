#include "platform/draw/lanes/Brush.h"

// Eight pixels at once are only ever handled inside the functions compiled for the wider vectors, into which all the
// arithmetic is inlined; GCC's warning that their calling convention differs elsewhere is moot.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunknown-warning-option"
#endif
#pragma GCC diagnostic ignored "-Wpsabi"

#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "platform/draw/lanes/Quad.h"
#include "platform/draw/lanes/Scalar.h"

namespace crownlane {
namespace {

using namespace quad;
using Mode = BrushMode;

#define CROWNLANE_LANES [[gnu::always_inline]] inline

template <class V>
CROWNLANE_LANES V Tint(V source, const Factors& factors) {
    const auto redBlue = std::bit_cast<ChannelsOf<V>>(V{} + factors.m_RedBlue);
    const auto alphaGreen = std::bit_cast<ChannelsOf<V>>(V{} + factors.m_AlphaGreen);
    return Join<V>(RedBlue(source) * redBlue, AlphaGreen(source) * alphaGreen);
}

/// The tint in the shape of the source's alpha.
template <class V>
CROWNLANE_LANES V Shape(V source, const Factors& factors) {
    const auto redBlue = std::bit_cast<ChannelsOf<V>>(V{} + factors.m_RedBlue);
    const auto alphaGreen = std::bit_cast<ChannelsOf<V>>(V{} + factors.m_AlphaGreen);
    const ChannelsOf<V> alpha = Both<V>(source >> 24);
    return Join<V>(alpha * redBlue, alpha * alphaGreen);
}

template <Mode M, class V>
CROWNLANE_LANES V Combine(V source, V ground, const Factors& factors) {
    if constexpr (M == Mode::Plain) {
        return Over(source, ground);
    } else if constexpr (M == Mode::Normal) {
        return Over(Tint(source, factors), ground);
    } else if constexpr (M == Mode::Add) {
        return Add(Tint(source, factors), ground);
    } else {
        return Over(Shape(source, factors), ground);
    }
}

/// Lays the last few pixels of a row, fewer than a vector's, and leaves the pixels past them as they were.
template <Mode M, class V>
CROWNLANE_LANES void CombineFew(std::uint32_t* ground, V source, int count, const Factors& factors) {
    StoreFew(ground, Combine<M>(source, LoadFew<V>(ground, count), factors), count);
}

/// An untinted picture is laid without testing its pixels: mixing leaves the ground as it was under a clear one and
/// replaces it under an opaque one, and the test that would skip those costs more than the mixing wherever its branch
/// is not learnt, as in a frame after a pause, and no less in a battle's frames.
template <Mode M, class V>
CROWNLANE_LANES void Each(std::uint32_t* ground, const std::uint32_t* source, int count, const Factors& factors) {
    constexpr int kWidth = kLanes<V>;
    int x = 0;
    for (; x + kWidth <= count; x += kWidth) {
        const V lanes = Load<V>(source + x);
        if (M == Mode::Plain || !IsZero(lanes)) Store(ground + x, Combine<M>(lanes, Load<V>(ground + x), factors));
    }
    if (x == count) return;
    CombineFew<M>(ground + x, LoadFew<V>(source + x, count - x), count - x, factors);
}

template <Mode M, class V>
CROWNLANE_LANES void Even(std::uint32_t* ground, std::uint32_t colour, int count, const Factors& factors) {
    constexpr int kWidth = kLanes<V>;
    const V lanes = V{} + colour;
    int x = 0;
    for (; x + kWidth <= count; x += kWidth) Store(ground + x, Combine<M>(lanes, Load<V>(ground + x), factors));
    if (x < count) CombineFew<M>(ground + x, lanes, count - x, factors);
}

template <class V>
CROWNLANE_LANES void Keep(std::uint32_t* keep, V samples, int count) {
    if (count < kLanes<V>) return StoreFew(keep, samples, count);
    Store(keep, samples);
}

/// A picture turned a little samples, in each run of eight pixels, at most eight neighbouring columns of at most two
/// neighbouring rows, from `from` to `to`. Those are read as whole rows and each lane picks its own pixels out of them,
/// which costs a fraction of reading them one by one. False, with nothing read, where the lanes lie further apart.
template <class V>
CROWNLANE_LANES bool PickFromRows(const std::uint32_t* origin, int stride, PlacesOf<V> xs, PlacesOf<V> ys, Pixels from,
                                  Pixels to, Neighbours<V>& upper, Neighbours<V>& lower) {
#if defined(__clang__)
    return false;
#else
    if constexpr (kLanes<V> != 8) {
        return false;
    } else {
        if (std::abs(to.x - from.x) >= kLanes<V> || std::abs(to.y - from.y) > 1) return false;
        const Pixels low = glm::min(from, to);
        const PlacesOf<V> column = (xs >> 16) - low.x;
        const std::uint32_t* row = origin + static_cast<std::ptrdiff_t>(low.y) * stride + low.x;
        const auto pick = [&](const std::uint32_t* left) {
            return Neighbours<V>{__builtin_shuffle(Load<V>(left), column),
                                 __builtin_shuffle(Load<V>(left + 1), column)};
        };
        upper = pick(row);
        lower = pick(row + stride);
        if (from.y != to.y) {
            const Neighbours<V> below = pick(row + 2 * static_cast<std::ptrdiff_t>(stride));
            const PlacesOf<V> down = (ys >> 16) != low.y;
            upper = {down ? lower.m_Left : upper.m_Left, down ? lower.m_Right : upper.m_Right};
            lower = {down ? below.m_Left : lower.m_Left, down ? below.m_Right : lower.m_Right};
        }
        return true;
    }
#endif
}

/// With `kKeeps`, each sample is also stored in `keep`, clear ones too, before it is laid.
template <Mode M, bool kKeeps, class V>
CROWNLANE_LANES void LayTurned(const TurnedRow& row, const Factors& factors) {
    constexpr int kWidth = kLanes<V>;
    using Places = PlacesOf<V>;
    std::uint32_t* const ground = row.m_Ground;
    std::uint32_t* const keep = row.m_Keep;
    const Pixels at = row.m_At;
    const Pixels step = row.m_Step;
    const int count = row.m_Count;
    const std::uint32_t* origin = row.m_Image->Row(0);
    const int stride = row.m_Image->Stride();
    const Places lane = LaneNumbers<V>();
    // Each run's places follow from the last's by adding: multiplying vectors of 32 bits is slow.
    Places runXs = at.x + lane * step.x;
    Places runYs = at.y + lane * step.y;
    const Pixels span = step * (kWidth - 1);
    Pixels first = at;
    for (int x = 0; x < count;
         x += kWidth, runXs += step.x * kWidth, runYs += step.y * kWidth, first += step * kWidth) {
        int last = kWidth - 1;
        Places xs = runXs;
        Places ys = runYs;
        Pixels lastAt = first + span;
        if (count - x < kWidth) {
            // The lanes past the row's end repeat its last sample, so as to stay in the image.
            last = count - 1 - x;
            const Places lanes = lane - ((lane > last) & (lane - last));
            xs = first.x + lanes * step.x;
            ys = first.y + lanes * step.y;
            lastAt = first + step * last;
        }
        Neighbours<V> upper;
        Neighbours<V> lower;
        if (!PickFromRows<V>(origin, stride, xs, ys, first >> 16, lastAt >> 16, upper, lower)) {
            // Offsets of 32 bits cost half what pointers do to work out in the vector and to take out of it.
            std::int32_t offsets[kWidth];
            Store(reinterpret_cast<std::uint32_t*>(offsets), std::bit_cast<V>((ys >> 16) * stride + (xs >> 16)));
            upper = LoadNeighbours<V>(origin, offsets);
            lower = LoadNeighbours<V>(origin + stride, offsets);
        }
        // Much of a drawing is clear.
        if (IsZero(upper.m_Left | upper.m_Right | lower.m_Left | lower.m_Right)) {
            if constexpr (kKeeps) Keep(keep + x, V{}, last + 1);
            continue;
        }
        const auto across = Both<V>(std::bit_cast<V>(xs) >> 8 & 0xff);
        const auto down = Both<V>(std::bit_cast<V>(ys) >> 8 & 0xff);
        const V sample = Bilinear(upper, lower, across, down);
        if constexpr (kKeeps) Keep(keep + x, sample, last + 1);
        // An opaque sample laid over the ground is the sample itself. Testing for one to skip reading the ground
        // costs more than it saves where the branch is not yet learnt, as in a frame after a pause.
        if (last < kWidth - 1) {
            CombineFew<M>(ground + x, sample, last + 1, factors);
        } else {
            Store(ground + x, Combine<M>(sample, Load<V>(ground + x), factors));
        }
    }
}

/// Calls `lay` with the mode as its template argument, so that each mode's loop is compiled apart.
template <class Lay>
CROWNLANE_LANES void InMode(Mode mode, const Lay& lay) {
    switch (mode) {
        case Mode::Plain: return lay.template operator()<Mode::Plain>();
        case Mode::Normal: return lay.template operator()<Mode::Normal>();
        case Mode::Add: return lay.template operator()<Mode::Add>();
        case Mode::Silhouette: return lay.template operator()<Mode::Silhouette>();
    }
}

template <class V>
struct Painting {
    CROWNLANE_LANES static void Lay(Mode mode, std::uint32_t* ground, const std::uint32_t* source, int count,
                                    const Factors& factors) {
        const auto lay = [&]<Mode M>() __attribute__((always_inline)) { Each<M, V>(ground, source, count, factors); };
        InMode(mode, lay);
    }

    CROWNLANE_LANES static void LayEven(Mode mode, std::uint32_t* ground, std::uint32_t colour, int count,
                                        const Factors& factors) {
        const auto lay = [&]<Mode M>() __attribute__((always_inline)) { Even<M, V>(ground, colour, count, factors); };
        InMode(mode, lay);
    }

    CROWNLANE_LANES static void Turned(Mode mode, const TurnedRow& row, const Factors& factors) {
        const auto lay = [&]<Mode M>() __attribute__((always_inline)) {
            if (row.m_Keep) return LayTurned<M, true, V>(row, factors);
            LayTurned<M, false, V>(row, factors);
        };
        InMode(mode, lay);
    }
};
#undef CROWNLANE_LANES

bool HasWide() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

std::atomic<LaneCount> g_Lanes = WidestLanes();

#if defined(__x86_64__)
#define CROWNLANE_WIDE __attribute__((target("avx2")))
#else
#define CROWNLANE_WIDE
#endif

CROWNLANE_WIDE void LayWide(Mode mode, std::uint32_t* ground, const std::uint32_t* source, int count,
                            const Factors& factors) {
    Painting<Octet>::Lay(mode, ground, source, count, factors);
}

CROWNLANE_WIDE void EvenWide(Mode mode, std::uint32_t* ground, std::uint32_t colour, int count,
                             const Factors& factors) {
    Painting<Octet>::LayEven(mode, ground, colour, count, factors);
}

CROWNLANE_WIDE void TurnedWide(Mode mode, const TurnedRow& row, const Factors& factors) {
    Painting<Octet>::Turned(mode, row, factors);
}

}  // namespace

Brush::Brush(Color tint, Blend blend) {
    const auto factor = [&](std::uint32_t channel) { return channel * tint.a * 256 / (255 * 255); };
    m_Factors = {factor(tint.r) << 16 | factor(tint.b), factor(255) << 16 | factor(tint.g)};
    switch (blend) {
        case Blend::Normal: m_Mode = tint == kWhite ? Mode::Plain : Mode::Normal; break;
        case Blend::Add: m_Mode = Mode::Add; break;
        case Blend::Silhouette: m_Mode = Mode::Silhouette; break;
    }
}

void Brush::Lay(std::uint32_t* ground, const std::uint32_t* source, int count) const {
    const LaneCount lanes = g_Lanes.load(std::memory_order_relaxed);
    if (lanes == LaneCount::Eight) return LayWide(m_Mode, ground, source, count, m_Factors);
    if (lanes == LaneCount::One) return scalar::Lay(m_Mode, m_Factors, ground, source, count);
    Painting<Quad>::Lay(m_Mode, ground, source, count, m_Factors);
}

void Brush::LayEven(std::uint32_t* ground, std::uint32_t colour, int count) const {
    const LaneCount lanes = g_Lanes.load(std::memory_order_relaxed);
    if (lanes == LaneCount::Eight) return EvenWide(m_Mode, ground, colour, count, m_Factors);
    if (lanes == LaneCount::One) return scalar::LayEven(m_Mode, m_Factors, ground, colour, count);
    Painting<Quad>::LayEven(m_Mode, ground, colour, count, m_Factors);
}

void Brush::LayTurned(const TurnedRow& row) const {
    const LaneCount lanes = g_Lanes.load(std::memory_order_relaxed);
    if (lanes == LaneCount::Eight) return TurnedWide(m_Mode, row, m_Factors);
    if (lanes == LaneCount::One) return scalar::LayTurned(m_Mode, m_Factors, row);
    Painting<Quad>::Turned(m_Mode, row, m_Factors);
}

LaneCount UseLanes(LaneCount lanes) {
    return g_Lanes.exchange(lanes == LaneCount::Eight ? WidestLanes() : lanes, std::memory_order_relaxed);
}

LaneCount LanesInUse() { return g_Lanes.load(std::memory_order_relaxed); }

LaneCount WidestLanes() { return HasWide() ? LaneCount::Eight : LaneCount::Four; }

}  // namespace crownlane
