#include "platform/draw/lanes/Scalar.h"

#include <algorithm>
#include <array>

namespace crownlane::scalar {
namespace {

/// A pixel's channels from its lowest byte up: blue, green, red and alpha. The lanes part them in pairs, blue with red
/// and green with alpha, and hold each in 16 bits, room to multiply it by up to 256.
using Channels = std::array<std::uint32_t, 4>;

constexpr int kShifts[] = {0, 8, 16, 24};

Channels Parted(std::uint32_t pixel) {
    Channels channels;
    for (int c = 0; c < 4; ++c) channels[c] = pixel >> kShifts[c] & 0xff;
    return channels;
}

/// What 16 bits keep of a sum: the lanes' sums wrap there.
std::uint32_t Sixteen(std::uint32_t value) { return value & 0xffff; }

/// Joins channels that are 256 times too large.
std::uint32_t Join(const Channels& large) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) pixel |= (Sixteen(large[c]) >> 8) << kShifts[c];
    return pixel;
}

Channels FactorsOf(const Factors& factors) {
    return {factors.m_RedBlue & 0xffff, factors.m_AlphaGreen & 0xffff, factors.m_RedBlue >> 16,
            factors.m_AlphaGreen >> 16};
}

/// Channels of `from` and `to`, `weight` of 256ths from `to`: 256 times too large.
std::uint32_t Weighed(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    return Sixteen(from * (256 - weight) + to * weight);
}

std::uint32_t Mixed(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const Channels a = Parted(from);
    const Channels b = Parted(to);
    Channels large;
    for (int c = 0; c < 4; ++c) large[c] = Weighed(a[c], b[c], weight);
    return Join(large);
}

std::uint32_t Tint(std::uint32_t source, const Factors& factors) {
    const Channels channels = Parted(source);
    const Channels by = FactorsOf(factors);
    Channels large;
    for (int c = 0; c < 4; ++c) large[c] = channels[c] * by[c];
    return Join(large);
}

/// The tint in the shape of the source's alpha.
std::uint32_t Shape(std::uint32_t source, const Factors& factors) {
    const Channels by = FactorsOf(factors);
    Channels large;
    for (int c = 0; c < 4; ++c) large[c] = (source >> 24) * by[c];
    return Join(large);
}

/// The ground's channels are scaled and added to the source's as one word, as the lanes add them.
std::uint32_t Over(std::uint32_t source, std::uint32_t ground) {
    const std::uint32_t rest = 256 - (source >> 24);
    const Channels channels = Parted(ground);
    Channels large;
    for (int c = 0; c < 4; ++c) large[c] = channels[c] * rest;
    return source + Join(large);
}

std::uint32_t Add(std::uint32_t source, std::uint32_t ground) {
    const Channels a = Parted(source);
    const Channels b = Parted(ground);
    Channels large;
    // A sum of 256 or more has its upper byte set; the lanes then fill the lower one, which joins as 255.
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t sum = a[c] + b[c];
        large[c] = Sixteen((sum | Sixteen(0 - (sum >> 8))) << 8);
    }
    return Join(large);
}

std::uint32_t Combine(BrushMode mode, std::uint32_t source, std::uint32_t ground, const Factors& factors) {
    switch (mode) {
        case BrushMode::Plain: return Over(source, ground);
        case BrushMode::Normal: return Over(Tint(source, factors), ground);
        case BrushMode::Add: return Add(Tint(source, factors), ground);
        case BrushMode::Silhouette: return Over(Shape(source, factors), ground);
    }
    return ground;
}

/// The four pixels around a place, mixed `across` 256ths to the right, and then `down` 256ths towards the lower row.
std::uint32_t Bilinear(const std::uint32_t* upperLeft, int stride, std::uint32_t across, std::uint32_t down) {
    const Channels upperLeftChannels = Parted(upperLeft[0]);
    const Channels upperRight = Parted(upperLeft[1]);
    const Channels lowerLeft = Parted(upperLeft[stride]);
    const Channels lowerRight = Parted(upperLeft[stride + 1]);
    Channels large;
    for (int c = 0; c < 4; ++c) {
        const std::uint32_t upper = Weighed(upperLeftChannels[c], upperRight[c], across) >> 8;
        const std::uint32_t lower = Weighed(lowerLeft[c], lowerRight[c], across) >> 8;
        large[c] = Weighed(upper, lower, down);
    }
    return Join(large);
}

}  // namespace

void Lay(BrushMode mode, const Factors& factors, std::uint32_t* ground, const std::uint32_t* source, int count) {
    for (int x = 0; x < count; ++x) ground[x] = Combine(mode, source[x], ground[x], factors);
}

void LayEven(BrushMode mode, const Factors& factors, std::uint32_t* ground, std::uint32_t colour, int count) {
    for (int x = 0; x < count; ++x) ground[x] = Combine(mode, colour, ground[x], factors);
}

// The places are worked out in 32 bits, whose sums wrap, as the lanes' do.
void LayTurned(BrushMode mode, const Factors& factors, const TurnedRow& row) {
    const std::uint32_t* origin = row.m_Image->Row(0);
    const int stride = row.m_Image->Stride();
    for (int x = 0; x < row.m_Count; ++x) {
        const auto along = static_cast<std::uint32_t>(x);
        const std::uint32_t placeX =
            static_cast<std::uint32_t>(row.m_At.x) + along * static_cast<std::uint32_t>(row.m_Step.x);
        const std::uint32_t placeY =
            static_cast<std::uint32_t>(row.m_At.y) + along * static_cast<std::uint32_t>(row.m_Step.y);
        const int column = static_cast<std::int32_t>(placeX) >> 16;
        const int line = static_cast<std::int32_t>(placeY) >> 16;
        const std::uint32_t* upperLeft = origin + static_cast<std::ptrdiff_t>(line) * stride + column;
        const std::uint32_t sample = Bilinear(upperLeft, stride, placeX >> 8 & 0xff, placeY >> 8 & 0xff);
        if (row.m_Keep) row.m_Keep[x] = sample;
        row.m_Ground[x] = Combine(mode, sample, row.m_Ground[x], factors);
    }
}

void Widen(const std::uint32_t* row, const Tap* taps, int width, std::uint32_t* line) {
    for (int x = 0; x < width; ++x) line[x] = Mixed(row[taps[x].m_First], row[taps[x].m_Second], taps[x].m_Weight);
}

void Mix(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int width,
         std::uint32_t* mixed) {
    for (int x = 0; x < width; ++x) mixed[x] = Mixed(upper[x], lower[x], weight);
}

void Fill(std::uint32_t* row, std::uint32_t colour, int width) { std::fill(row, row + width, colour); }

}  // namespace crownlane::scalar
