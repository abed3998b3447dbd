#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// Arithmetic on four premultiplied pixels at once, in the compiler's portable vector types.
namespace crownlane::quad {

using Quad = std::uint32_t __attribute__((vector_size(16)));
/// Two channels of each pixel, with room to multiply them by up to 256.
using Channels = std::uint16_t __attribute__((vector_size(16)));

inline Quad Load(const std::uint32_t* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void Store(std::uint32_t* pixels, Quad quad) { std::memcpy(pixels, &quad, sizeof quad); }

/// Four pixels, and the one to the right of each.
struct Neighbours {
    Quad m_Left;
    Quad m_Right;
};

inline Neighbours LoadNeighbours(const std::uint32_t* a, const std::uint32_t* b, const std::uint32_t* c,
                                 const std::uint32_t* d) {
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    const auto pair = [](const std::uint32_t* pixels) {
        std::uint64_t both = 0;
        std::memcpy(&both, pixels, sizeof both);
        return both;
    };
    const auto front = std::bit_cast<Quad>(Pairs{pair(a), pair(b)});
    const auto back = std::bit_cast<Quad>(Pairs{pair(c), pair(d)});
    return {__builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7)};
}

// Read through memory, the two halves would stall on the store that wrote them; SSE2 tests all lanes in a register.
inline bool IsZero(Quad quad) {
#if defined(__SSE2__)
    const auto lanes = std::bit_cast<__m128i>(quad);
    return _mm_movemask_epi8(_mm_cmpeq_epi32(lanes, _mm_setzero_si128())) == 0xffff;
#else
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(quad);
    return (halves[0] | halves[1]) == 0;
#endif
}

inline bool IsOpaque(Quad quad) { return IsZero(~quad >> 24); }

inline Channels RedBlue(Quad quad) { return std::bit_cast<Channels>(quad) & 0xff; }
inline Channels AlphaGreen(Quad quad) { return std::bit_cast<Channels>(quad) >> 8; }
inline Channels Both(Quad factors) { return std::bit_cast<Channels>(factors | factors << 16); }

/// Joins channels that are 256 times too large.
inline Quad Join(Channels redBlue, Channels alphaGreen) {
    return std::bit_cast<Quad>(redBlue >> 8 | (alphaGreen & 0xff00));
}

/// `weight` is the share of `to` in 256ths.
inline Quad Mix(Quad from, Quad to, Channels weight) {
    const Channels rest = 256 - weight;
    return Join(RedBlue(from) * rest + RedBlue(to) * weight, AlphaGreen(from) * rest + AlphaGreen(to) * weight);
}

inline Quad Over(Quad source, Quad ground) {
    const Channels rest = Both(256 - (source >> 24));
    return source + Join(RedBlue(ground) * rest, AlphaGreen(ground) * rest);
}

inline Quad Add(Quad source, Quad ground) {
    const auto saturated = [](Channels sum) { return (sum | -(sum >> 8)) << 8; };
    return Join(saturated(RedBlue(source) + RedBlue(ground)), saturated(AlphaGreen(source) + AlphaGreen(ground)));
}

}  // namespace crownlane::quad
