/*
 * Keeps an exact integer amount and a double that chases it, which is what the labels show.
 * `SetValue` restarts the clock, and each `Update` then covers a growing share of the remaining
 * distance until both agree.
 */
#include "net/ValueController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"

namespace crownlane {
namespace {

constexpr const char* kGainSound = "GetCoin2";
constexpr const char* kLossSound = "money_out";
/// From this near, the label shows the exact amount, which a double may not hold.
constexpr double kArrived = 0.01f;

/// Saturates, since the amounts come from outside.
std::int64_t Difference(std::int64_t higher, std::int64_t lower) {
    std::int64_t difference = 0;
    return __builtin_sub_overflow(higher, lower, &difference) ? std::numeric_limits<std::int64_t>::max() : difference;
}

}  // namespace

void ValueController::Bind(Label& label) {
    m_ValueLabels.emplace_back(&label);
    label.SetText(ShownText());
}

void ValueController::SetValue(std::int64_t value) {
    if (value < 0) return LogWarning("A total below 0 is not taken");
    // The first total after the start is no gain, so it is not announced.
    const bool first = std::exchange(m_FirstSetValue, false);
    if (value > m_iValue) {
        // Must come before `m_iValue` is overwritten, as the gain is measured against the old
        // amount.
        if (!first && m_AnnounceGain) m_AnnounceGain(Difference(value, m_iValue));
        if (m_iValue != 0) PlaySound(kGainSound);
    }
    m_iValue = value;
    // Restarts the count; `AddValue` leaves the clock alone, so once a second has passed its
    // change shows at the next update.
    deltatime = 0;
}

void ValueController::AddValue(std::int64_t addValue) {
    if (addValue != 0) PlaySound(addValue > 0 ? kGainSound : kLossSound);
    m_iValue += addValue;
}

Vec2 ValueController::GetValueUIPos() const {
    for (const Weak<Label>& label : m_ValueLabels) {
        if (label && label->IsShown()) return label->GetNode().WorldPosition();
    }
    return Vec2(0);
}

void ValueController::Update(float seconds) {
    // From 0 to 100 with frames of 0.25 s the shares are 0, 0.25, 0.5, 0.75 and 1, which shows 0,
    // 25, 62.5, 90.625 and 100 before rounding.
    m_fCurValue += (static_cast<double>(m_iValue) - m_fCurValue) * std::clamp(deltatime, 0.0f, 1.0f);
    deltatime += seconds;
    if (m_fCurValue == m_fLastValue) return;
    m_fLastValue = m_fCurValue;

    // Labels that are gone must be dropped before the loop below dereferences the rest.
    std::erase_if(m_ValueLabels, [](const Weak<Label>& label) { return !label; });
    const std::string text = ShownText();
    for (const Weak<Label>& label : m_ValueLabels) label->SetText(text);
}

std::string ValueController::ShownText() const {
    const std::string_view format = m_ShowPlus && m_fCurValue > 0 ? "+{0:N0}" : "{0:N0}";
    const bool arrived = std::abs(static_cast<double>(m_iValue) - m_fCurValue) < kArrived;
    return arrived ? Format(format, m_iValue) : Format(format, m_fCurValue);
}

}  // namespace crownlane
