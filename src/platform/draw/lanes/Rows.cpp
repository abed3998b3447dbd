/*
 * Works on rows of 32-bit pixels in groups of four through `Quad`, or hands the whole call to the
 * scalar versions when one lane is in use.
 */
#include "platform/draw/lanes/Rows.h"

#include <algorithm>

#include "platform/draw/lanes/Quad.h"
#include "platform/draw/lanes/Scalar.h"

namespace crownlane::rows {

using namespace quad;

void Widen(const std::uint32_t* row, const Tap* taps, int width, std::uint32_t* line) {
    if (LanesInUse() == LaneCount::One) return scalar::Widen(row, taps, width, line);
    // Only whole groups are done: a width of 10 reads 12 taps and writes 12 pixels, hence the
    // spare room.
    for (int x = 0; x < width; x += 4) {
        const Tap* t = &taps[x];
        Store(line + x, quad::Mix(Quad{row[t[0].m_First], row[t[1].m_First], row[t[2].m_First], row[t[3].m_First]},
                                  Quad{row[t[0].m_Second], row[t[1].m_Second], row[t[2].m_Second], row[t[3].m_Second]},
                                  Both(Quad{t[0].m_Weight, t[1].m_Weight, t[2].m_Weight, t[3].m_Weight})));
    }
}

void Mix(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int width,
         std::uint32_t* mixed) {
    if (LanesInUse() == LaneCount::One) return scalar::Mix(upper, lower, weight, width, mixed);
    const Channels weights = Both(Quad{} + weight);
    // Both source rows are also read up to the next multiple of four.
    for (int x = 0; x < width; x += 4) Store(mixed + x, quad::Mix(Load(upper + x), Load(lower + x), weights));
}

// Four pixels at a time: filling one at a time, the stores queue behind those that wait for their cache lines.
void Fill(std::uint32_t* row, std::uint32_t colour, int width) {
    if (LanesInUse() == LaneCount::One) return scalar::Fill(row, colour, width);
    const Quad four = Quad{} + colour;
    int x = 0;
    for (; x + 4 <= width; x += 4) Store(row + x, four);
    // Nothing past `width` may be written here, so the remainder goes singly: of 10 pixels, eight
    // are stored above and two here.
    std::fill(row + x, row + width, colour);
}

}  // namespace crownlane::rows
