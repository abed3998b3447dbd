/*
 * Clamps a fraction and draws that share of the bar over the background.
 */
#include "engine/widgets/Gauge.h"

#include <algorithm>

namespace crownlane {

// NaN fails the comparison, so it takes the 0 branch.
void Gauge::SetValue(double value) { m_Value = value > 0 ? std::min(value, 1.0) : 0; }

void Gauge::DrawTrack(const DrawContext& context, const Rect& track) const {
    Background().Draw(context, track, GetColor());
    const Rect bar = Shrunk(track, {m_BarInset, m_BarInset, m_BarInset, m_BarInset});
    m_Bar.Draw(context, bar, m_BarColor, {{0, 0}, {static_cast<float>(m_Value), 1}});
}

}  // namespace crownlane
