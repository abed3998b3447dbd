#pragma once

#include <memory>
#include <vector>

#include "platform/draw/PaintCrew.h"
#include "platform/draw/Painter.h"

namespace crownlane {

/// Paints with the processor. SDL's own software renderer takes several frames' time to turn the parts of one battle's
/// figures, and knows no premultiplied pixels.
class SoftwarePainter final : public Painter {
public:
    /// A stamp is painted in bands of at least this many pixels by up to `bands` threads at once. Waking a thread
    /// costs about as much as painting a tenth of this.
    static constexpr int kBandPixels = 150'000;

    explicit SoftwarePainter(unsigned bands = DefaultBands());
    ~SoftwarePainter() override;
    SoftwarePainter(const SoftwarePainter&) = delete;
    SoftwarePainter& operator=(const SoftwarePainter&) = delete;
    /// One band for each core but one, and no more than four.
    static unsigned DefaultBands();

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
    /// What painting one band of rows needs for itself.
    struct Scratch {
        std::vector<Tap> m_Taps;
        std::vector<std::uint32_t> m_Upper;
        std::vector<std::uint32_t> m_Lower;
        std::vector<std::uint32_t> m_Line;
    };

    static Tap TapAt(float position, float from, float to);
    void PaintInBands(const Job& job);
    void PaintRows(const Job& job, Scratch& scratch, int from, int to);
    void Copy(const Job& job, int from, int to);
    void Stretch(const Job& job, Scratch& scratch, int from, int to);
    void Turn(const Job& job, Scratch& scratch, int from, int to);

    Surface m_Surface;
    Rect m_Clip;
    unsigned m_Bands;
    std::vector<Scratch> m_Scratch;
    /// Made with the first large stamp.
    std::unique_ptr<PaintCrew> m_Crew;
};

}  // namespace crownlane
