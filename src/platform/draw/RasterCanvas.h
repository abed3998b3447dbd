#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/ports/Canvas.h"
#include "platform/draw/ImageCache.h"
#include "platform/draw/SoftwarePainter.h"
#include "platform/draw/Workers.h"

namespace crownlane {

class Painter;
class Typesetter;

/// Turns pictures and texts into images of their size on screen, and hands those to a painter.
class RasterCanvas final : public Canvas {
public:
    enum class Quality {
        /// For one frame among many: what is changing its size may be a little soft, and when much is new at once
        /// some of it comes a frame or two late, so that a window never stalls the game as it opens.
        Moving,
        /// For a screenshot.
        Still
    };

    RasterCanvas(Painter& painter, Typesetter& typesetter);
    ~RasterCanvas() override;
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    void BeginFrame(Quality quality);
    /// False when this frame has left something for a later one.
    bool IsComplete() const { return m_IsComplete; }
    const ImageCache& Cache() const { return m_Cache; }

    void Clear(Color color) override;
    void SetClip(const std::optional<Rect>& pixels) override;
    void FillRect(const Rect& box, const Affine& toScreen, Color color) override;
    void DrawPicture(const PictureDraw& draw) override;
    void DrawText(const TextBlock& text, Vec2 topLeft, const Affine& toScreen, Color tint) override;
    void BeginBlur() override;
    void Blur() override;
    bool RepeatBlur() override;
    bool IsCatchingUp() const override { return !m_WasComplete || !m_Pending.empty(); }

private:
    struct Placement;
    /// An image of this frame whose pixels another thread is making.
    struct Making {
        Image* m_Image;
        std::future<Image> m_Made;
    };

    std::optional<Placement> Place(const Rect& box, const Affine& toScreen) const;
    /// Null while it is still being rasterised. It may be of another size while one of its own is being made.
    const Image* ImageOf(const Picture& picture, Vec2 size, float zoom);
    void CollectFinished();
    /// Whether a drawing that lacks an image of its size makes do with what the cache has until a later frame.
    bool PutsOff(const ImageCache::Found& found, bool isPending, std::chrono::nanoseconds expected);
    /// The image that `found` wants: made for this frame, or else made for a later one while this frame makes do with
    /// what the cache has.
    const Image* Obtain(const std::string& key, const ImageCache::Found& found, std::chrono::nanoseconds expected,
                        std::function<void(Image&)> rasterise);
    /// Rasterises an image that this frame needs, on another thread when the painter paints later.
    const Image& Make(const std::string& key, Pixels size, std::chrono::nanoseconds expected,
                      std::function<void(Image&)> rasterise);
    /// Waits for the images of `Make` and puts them in place.
    void FinishMaking();
    void DrawSliced(const PictureDraw& draw, const Placement& place);
    /// Hands the present clip, in the frame's pixels, to the painter that is painting.
    void ClipTarget();
    /// Maps `source` onto `target`, both in pixels, and paints what of that lies in the shown part of the placement.
    void Paint(const Image& image, const Rect& source, const Rect& target, const Placement& place);

    Painter& m_Painter;
    Typesetter& m_Typesetter;
    ImageCache m_Cache;
    /// Pictures that other threads are rasterising, by their keys in the cache.
    std::map<std::string, std::future<Image>> m_Pending;
    std::shared_ptr<Workers> m_Workers;
    std::vector<Making> m_Making;
    bool m_PaintsLater;
    bool m_IsMoving = false;
    std::chrono::steady_clock::time_point m_FrameStart;
    bool m_IsComplete = true;
    bool m_WasComplete = true;
    Rect m_Clip;
    Image m_White{{1, 1}};
    /// What lies under a blur is painted into `m_Blurred`, at its small size, by `m_SmallPainter`.
    Image m_Blurred;
    Pixels m_BlurredFrame{0};
    SoftwarePainter m_SmallPainter;
    Painter* m_Target = &m_Painter;
    /// From the frame's pixels to those of `m_Target`; 1 for the frame's own painter.
    Vec2 m_Shrink{1};
};

}  // namespace crownlane
