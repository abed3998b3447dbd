#pragma once

#include <vector>

#include "platform/draw/Painter.h"

namespace crownlane {

/// Paints with the processor. SDL's own software renderer takes several frames' time to turn the parts of one battle's
/// figures, and knows no premultiplied pixels.
class SoftwarePainter final : public Painter {
public:
    /// The pixels must stay in place while they are painted on.
    void SetSurface(const Surface& surface);

    void Clear(Color color) override;
    void SetClip(const Rect& pixels) override { m_Clip = pixels; }
    void Paint(const Stamp& stamp) override;
    Surface Frame() override { return m_Surface; }
    Pixels Size() const override { return m_Surface.m_Size; }

private:
    struct Job;
    /// Two neighbouring pixels, and the second one's share in 256ths.
    struct Tap {
        int m_First;
        int m_Second;
        std::uint32_t m_Weight;
    };

    static Tap TapAt(float position, float from, float to);
    void Copy(const Job& job);
    void Stretch(const Job& job);
    void Turn(const Job& job);

    Surface m_Surface;
    Rect m_Clip;
    std::vector<Tap> m_Taps;
    std::vector<std::uint32_t> m_Upper;
    std::vector<std::uint32_t> m_Lower;
    std::vector<std::uint32_t> m_Line;
};

}  // namespace crownlane
