#pragma once

#include "platform/draw/RasterCanvas.h"
#include "platform/draw/SoftwarePainter.h"

namespace crownlane {

/// A canvas that needs no display, for screenshots, tests and benchmarks.
class OffscreenCanvas {
public:
    OffscreenCanvas(Pixels size, Typesetter& typesetter) : m_Frame(size), m_Canvas(m_Painter, typesetter) {
        m_Painter.SetSurface(Surface::Of(m_Frame));
    }

    RasterCanvas& BeginFrame(RasterCanvas::Quality quality = RasterCanvas::Quality::Still) {
        m_Canvas.BeginFrame(quality);
        return m_Canvas;
    }

    /// The frame, once all that was asked of it is painted. Whoever changes its pixels must `ForgetPainted`.
    Image& Frame() {
        m_Painter.Finish();
        return m_Frame;
    }
    void ForgetPainted() { m_Painter.ForgetPainted(); }

private:
    Image m_Frame;
    SoftwarePainter m_Painter;
    RasterCanvas m_Canvas;
};

}  // namespace crownlane
