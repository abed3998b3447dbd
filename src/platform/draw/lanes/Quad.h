#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// Arithmetic on four or eight premultiplied pixels at once, in the compiler's portable vector types. Everything is
/// inlined into its caller, so that eight pixels stay in the registers of a caller compiled for the wider vectors.
namespace crownlane::quad {

#define CROWNLANE_LANES [[gnu::always_inline]] inline

template <int N>
struct Lanes {
    typedef std::uint32_t Pixels __attribute__((vector_size(4 * N)));
    /// Two channels of each pixel, with room to multiply them by up to 256.
    typedef std::uint16_t Channels __attribute__((vector_size(4 * N)));
    typedef std::int32_t Places __attribute__((vector_size(4 * N)));
};

using Quad = Lanes<4>::Pixels;
using Octet = Lanes<8>::Pixels;
using Channels = Lanes<4>::Channels;

template <class V>
constexpr int kLanes = sizeof(V) / sizeof(std::uint32_t);
template <class V>
using ChannelsOf = typename Lanes<kLanes<V>>::Channels;
template <class V>
using PlacesOf = typename Lanes<kLanes<V>>::Places;

template <class V = Quad>
CROWNLANE_LANES V Load(const std::uint32_t* pixels) {
    V lanes;
    std::memcpy(&lanes, pixels, sizeof lanes);
    return lanes;
}

template <class V>
CROWNLANE_LANES void Store(std::uint32_t* pixels, V lanes) {
    std::memcpy(pixels, &lanes, sizeof lanes);
}

template <class V>
using RowOf = std::array<std::uint32_t, kLanes<V>>;

/// 0, 1, 2 and so on, one for each lane.
template <class V>
CROWNLANE_LANES PlacesOf<V> LaneNumbers() {
    PlacesOf<V> lane{};
    for (int index = 0; index < kLanes<V>; ++index) lane[index] = index;
    return lane;
}

/// All ones in each lane before `count`, clear in the rest.
template <class V>
CROWNLANE_LANES PlacesOf<V> FirstLanes(int count) {
    return LaneNumbers<V>() < count;
}

// Eight lanes go through the processor's masked moves, which touch only the lanes asked for (and so never fault past
// the end of a row); a copy through memory with a count that changes from row to row branches where the processor
// has not learnt it, at the end of every row of a turned stamp. Written as instructions for the same reason as
// `IsZero` for eight lanes (below).

/// The first `count` pixels, fewer than a vector's, with the lanes past them clear.
template <class V>
CROWNLANE_LANES V LoadFew(const std::uint32_t* pixels, int count) {
#if defined(__x86_64__)
    if constexpr (kLanes<V> == 8) {
        V lanes;
        asm("vpmaskmovd %1, %2, %0"
            : "=x"(lanes)
            : "m"(*reinterpret_cast<const RowOf<V>*>(pixels)), "x"(FirstLanes<V>(count)));
        return lanes;
    }
#endif
    V lanes{};
    std::memcpy(&lanes, pixels, sizeof(std::uint32_t) * static_cast<size_t>(count));
    return lanes;
}

/// Stores the first `count` lanes, fewer than a vector's, and leaves the pixels past them as they were.
template <class V>
CROWNLANE_LANES void StoreFew(std::uint32_t* pixels, V lanes, int count) {
#if defined(__x86_64__)
    if constexpr (kLanes<V> == 8) {
        asm("vpmaskmovd %2, %1, %0"
            : "+m"(*reinterpret_cast<RowOf<V>*>(pixels))
            : "x"(FirstLanes<V>(count)), "x"(lanes));
        return;
    }
#endif
    std::memcpy(pixels, &lanes, sizeof(std::uint32_t) * static_cast<size_t>(count));
}

/// Some pixels, and the one to the right of each.
template <class V>
struct Neighbours {
    V m_Left;
    V m_Right;
};

/// The pixels `offsets[0]`, `offsets[1]` and so on past `origin`, and their right-hand neighbours.
template <class V>
CROWNLANE_LANES Neighbours<V> LoadNeighbours(const std::uint32_t* origin, const std::int32_t* offsets) {
    typedef std::uint64_t Pairs __attribute__((vector_size(sizeof(V))));
    const auto pair = [origin, offsets](int lane) {
        std::uint64_t both = 0;
        std::memcpy(&both, origin + offsets[lane], sizeof both);
        return both;
    };
    if constexpr (kLanes<V> == 4) {
        const auto front = std::bit_cast<V>(Pairs{pair(0), pair(1)});
        const auto back = std::bit_cast<V>(Pairs{pair(2), pair(3)});
        return {__builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7)};
    } else {
        const auto front = std::bit_cast<V>(Pairs{pair(0), pair(1), pair(2), pair(3)});
        const auto back = std::bit_cast<V>(Pairs{pair(4), pair(5), pair(6), pair(7)});
        return {__builtin_shufflevector(front, back, 0, 2, 4, 6, 8, 10, 12, 14),
                __builtin_shufflevector(front, back, 1, 3, 5, 7, 9, 11, 13, 15)};
    }
}

// Read through memory, the two halves would stall on the store that wrote them; SSE2 tests all lanes in a register.
CROWNLANE_LANES bool IsZero(Quad quad) {
#if defined(__SSE2__)
    const auto lanes = std::bit_cast<__m128i>(quad);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(lanes, _mm_setzero_si128())) == 0xffff;
#else
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(quad);
    return (halves[0] | halves[1]) == 0;
#endif
}

/// Eight pixels are only ever handled inside the functions compiled for the wider vectors, where one instruction tests
/// them all: the compiler does not choose it by itself, and its intrinsic cannot be inlined into these helpers, which
/// are compiled for every processor. A turned stamp tests every run of eight samples, and the idle title's frame was
/// 2% shorter with it than with the two halves joined and tested as four.
CROWNLANE_LANES bool IsZero(Octet octet) {
#if defined(__x86_64__)
    bool zero;
    asm("vptest %1, %1" : "=@ccz"(zero) : "x"(octet));
    return zero;
#else
    return IsZero(__builtin_shufflevector(octet, octet, 0, 1, 2, 3) |
                  __builtin_shufflevector(octet, octet, 4, 5, 6, 7));
#endif
}

template <class V>
CROWNLANE_LANES bool IsOpaque(V lanes) {
    return IsZero(~lanes >> 24);
}

template <class V>
CROWNLANE_LANES ChannelsOf<V> RedBlue(V lanes) {
    return std::bit_cast<ChannelsOf<V>>(lanes) & 0xff;
}
template <class V>
CROWNLANE_LANES ChannelsOf<V> AlphaGreen(V lanes) {
    return std::bit_cast<ChannelsOf<V>>(lanes) >> 8;
}
template <class V>
CROWNLANE_LANES ChannelsOf<V> Both(V factors) {
    return std::bit_cast<ChannelsOf<V>>(factors | factors << 16);
}

/// Joins channels that are 256 times too large.
template <class V>
CROWNLANE_LANES V Join(ChannelsOf<V> redBlue, ChannelsOf<V> alphaGreen) {
    return std::bit_cast<V>(redBlue >> 8 | (alphaGreen & 0xff00));
}

/// Channels of `from` and `to`, `weight` of 256ths from `to`: 256 times too large.
template <class C>
CROWNLANE_LANES C Weighed(C from, C to, C weight) {
    return from * (256 - weight) + to * weight;
}

/// `weight` is the share of `to` in 256ths.
template <class V>
CROWNLANE_LANES V Mix(V from, V to, ChannelsOf<V> weight) {
    return Join<V>(Weighed(RedBlue(from), RedBlue(to), weight), Weighed(AlphaGreen(from), AlphaGreen(to), weight));
}

/// The pixels mixed with their right-hand neighbours, `across` in 256ths, and the upper row with the lower, `down` in
/// 256ths: the same as three `Mix`es, with each channel parted from its pixel once.
template <class V>
CROWNLANE_LANES V Bilinear(const Neighbours<V>& upper, const Neighbours<V>& lower, ChannelsOf<V> across,
                           ChannelsOf<V> down) {
    const ChannelsOf<V> upperRedBlue = Weighed(RedBlue(upper.m_Left), RedBlue(upper.m_Right), across) >> 8;
    const ChannelsOf<V> lowerRedBlue = Weighed(RedBlue(lower.m_Left), RedBlue(lower.m_Right), across) >> 8;
    const ChannelsOf<V> upperAlphaGreen = Weighed(AlphaGreen(upper.m_Left), AlphaGreen(upper.m_Right), across) >> 8;
    const ChannelsOf<V> lowerAlphaGreen = Weighed(AlphaGreen(lower.m_Left), AlphaGreen(lower.m_Right), across) >> 8;
    return Join<V>(Weighed(upperRedBlue, lowerRedBlue, down), Weighed(upperAlphaGreen, lowerAlphaGreen, down));
}

template <class V>
CROWNLANE_LANES V Over(V source, V ground) {
    const ChannelsOf<V> rest = Both<V>(256 - (source >> 24));
    return source + Join<V>(RedBlue(ground) * rest, AlphaGreen(ground) * rest);
}

template <class V>
CROWNLANE_LANES V Add(V source, V ground) {
    const ChannelsOf<V> redBlue = RedBlue(source) + RedBlue(ground);
    const ChannelsOf<V> alphaGreen = AlphaGreen(source) + AlphaGreen(ground);
    return Join<V>((redBlue | -(redBlue >> 8)) << 8, (alphaGreen | -(alphaGreen >> 8)) << 8);
}

#undef CROWNLANE_LANES

}  // namespace crownlane::quad
