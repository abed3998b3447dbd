#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Weak.h"

namespace crownlane {

class Label;

/// An amount, and the labels that count towards it.
class ValueController {
public:
    /// Lets one more label show the amount.
    void Bind(Label& label);

    /// Takes a total from the server, which is never below 0: such a total is logged and changes nothing. After the
    /// first, a rise is announced.
    void SetValue(std::int64_t value);
    /// Changes the amount on the client's own authority, with a sound and without counting.
    void AddValue(std::int64_t addValue);
    void ResetValue() { m_iValue = 0; }
    std::int64_t GetValue() const { return m_iValue; }
    bool isEnoughValue(std::int64_t value) const { return m_iValue >= value; }
    /// The world position of the first label that is shown.
    Vec2 GetValueUIPos() const;

    /// Moves the labels on by one frame.
    void Update(float seconds);

    bool m_ShowPlus = false;
    /// Raises the floating text of a gain; empty for a counter that has none.
    std::function<void(std::int64_t gain)> m_AnnounceGain;

private:
    std::string ShownText() const;

    std::vector<Weak<Label>> m_ValueLabels;
    std::int64_t m_iValue = 0;
    double m_fCurValue = 0;
    double m_fLastValue = -1;
    /// Seconds since the last total, which is the share of the remaining distance that a frame covers.
    float deltatime = 1;
    bool m_FirstSetValue = true;
};

}  // namespace crownlane
