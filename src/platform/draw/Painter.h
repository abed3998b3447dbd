#pragma once

#include <chrono>
#include <functional>

#include "engine/ports/Canvas.h"
#include "platform/draw/Image.h"

namespace crownlane {

struct Stamp {
    const Image& m_Image;
    /// The part of the image that is drawn; it may reach half a pixel into the margin.
    Rect m_Source;
    /// From the image's pixels to the frame's.
    Affine m_ToScreen;
    Color m_Tint;
    Blend m_Blend = Blend::Normal;
    /// The image is still being made: its ink is not known yet, so `m_Source` may take in clear pixels around it.
    bool m_InkUnknown = false;
    /// It comes back in later frames just as it is, so that a painter may keep what it makes of it.
    bool m_Recurs = false;
};

inline bool IsUpright(const Affine& map) { return map.m_X.y == 0 && map.m_Y.x == 0; }

/// Puts finished images into a frame, with the processor or with the graphics card.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Clear(Color color) = 0;
    /// Whole pixels inside the frame.
    virtual void SetClip(const Rect& pixels) = 0;
    /// The image must stay as it is until the stamp has been painted, which may be as late as `Finish`.
    virtual void Paint(const Stamp& stamp) = 0;
    /// Whether the painter paints its stamps only once it is asked for the pixels, and then calls `ready` first: its
    /// stamps may then name images whose pixels `ready` finishes making. An empty `ready` calls nothing.
    virtual bool PaintsLater(std::function<void()> /*ready*/) { return false; }
    /// Paints all that has been asked so far, before anyone reads the pixels.
    virtual void Finish() = 0;
    /// What has been painted so far, finished; valid until the next call.
    virtual Surface Frame() = 0;
    virtual Pixels Size() const = 0;
    /// How long the last `Finish` that painted anything took, as a guess at what the present frame's will take.
    virtual std::chrono::nanoseconds LastPainting() const { return {}; }
};

}  // namespace crownlane
