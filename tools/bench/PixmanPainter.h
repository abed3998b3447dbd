#pragma once

#include <memory>
#include <vector>

#include "platform/draw/PaintCrew.h"
#include "platform/draw/Painter.h"

namespace crownlane {

/// Paints the frame's stamps with the compositing library that the vector drawing already brings, in strips of rows on
/// the shared crew as the game's own painter does, so that the two can be timed side by side. It repaints the whole
/// frame every time, and only the benchmarks use it.
class PixmanPainter final : public Painter {
public:
    explicit PixmanPainter(Image& frame);

    void Clear(Color color) override;
    void SetClip(const Rect& pixels) override { m_Clip = pixels; }
    void Paint(const Stamp& stamp) override;
    void Finish() override;
    Surface Frame() override;
    Pixels Size() const override { return m_Frame.Size(); }

private:
    struct Kept {
        const Image* m_Image;
        Rect m_Source;
        Affine m_ToImage;
        Color m_Tint;
        Blend m_Blend;
        Rect m_Covered;
    };

    void PaintStrip(int top, int bottom) const;

    Image& m_Frame;
    Rect m_Clip;
    std::uint32_t m_Fill = 0;
    std::vector<Kept> m_Kept;
    std::shared_ptr<PaintCrew> m_Crew = PaintCrew::Shared();
};

}  // namespace crownlane
