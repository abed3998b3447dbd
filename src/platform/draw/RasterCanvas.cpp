#include "platform/draw/RasterCanvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/draw/Picture.h"
#include "platform/draw/Painter.h"
#include "platform/draw/Svg.h"
#include "platform/draw/Typesetter.h"

namespace crownlane {
namespace {

/// The cache holds as many pixels as this many frames have, and no more than the bytes below: a large screen's frames
/// are large, and its windows are not more.
constexpr size_t kCachedFrames = 10;
constexpr size_t kMostCachedBytes = size_t{80} << 20;
constexpr float kLongestSide = 1e5f;
/// Room around a text for what its letters draw outside the measured size, as a share of the text size.
constexpr float kOverhang = 0.15f;

/// A moving frame spends this long on rasterising. It never starts on a picture that it expects to take it past
/// that or past `kBusyFrame` since the frame began, nor on one expected to take longer than `kSlowPicture`. A frame
/// that paints much thus rasterises less.
constexpr std::chrono::milliseconds kPatience{8};
constexpr std::chrono::milliseconds kBusyFrame{14};
constexpr std::chrono::milliseconds kSlowPicture{5};
/// What rasterising a picture for the first time costs, as measured over the journeys. Reading and drawing the SVG
/// outweighs filling the pixels: a byte costs about as much as sixteen pixels do.
constexpr std::chrono::microseconds kSetUpPicture{400};
constexpr std::chrono::nanoseconds kPerSvgByte{270};
constexpr std::chrono::nanoseconds kPerPixel{17};
/// Laying out a text and drawing its outline costs more than filling its pixels.
constexpr std::chrono::microseconds kSetUpText{500};
/// Threads that rasterise while the game plays on; one core is left to the game.
constexpr unsigned kMostWorkers = 4;

/// Pango's fonts and layouts belong to the thread that made them, so each worker sets texts with its own.
Typesetter& WorkersTypesetter() {
    thread_local Typesetter own;
    return own;
}

/// Reading the fonts takes a new typesetter several milliseconds, which no frame should wait for.
void SetUpTexts() {
    TextBlock sample;
    sample.m_Runs.push_back({.m_Text = "Aa \uAC00 \u3042"});
    Image image({8, 8});
    WorkersTypesetter().Rasterise(sample, image, {0, 0}, {1, 1});
}

/// Every canvas of the process shares them.
std::shared_ptr<Workers> SharedWorkers() {
    static const auto workers = std::make_shared<Workers>(
        std::min(std::max(std::thread::hardware_concurrency(), 2u) - 1, kMostWorkers), SetUpTexts);
    return workers;
}

/// What the picture cost the last time it was rasterised, or else what a first time is likely to cost.
std::chrono::nanoseconds ExpectedCost(const ImageCache::Found& found, const Picture& picture, Pixels size) {
    if (found.m_Cost.count() > 0) return std::chrono::duration_cast<std::chrono::nanoseconds>(found.m_Cost);
    return kSetUpPicture + kPerSvgByte * picture.m_Svg.size() + kPerPixel * size.x * size.y;
}

Vec2 Nearest(Vec2 pixels) { return glm::floor(pixels + 0.5f); }

/// Rounding up leaves no gap between pictures that are laid side by side.
Vec2 WholeSize(Vec2 pixels) { return glm::max(glm::ceil(pixels - 0.02f), 1.0f); }

/// In a frame of more pixels than this, a backdrop, a picture that takes more than `kBackdropShare` of the frame, is
/// rasterised at the scale of a frame of this size and stretched: its soft shapes lose little, and at the full size
/// the town's backdrops alone would take more than 100 MiB on a 4K screen.
constexpr float kMostBackdropFrame = 2560 * 1440;
constexpr float kBackdropShare = 0.25f;

Vec2 RasterSize(Vec2 size, Pixels frame) {
    const float framePixels = static_cast<float>(frame.x) * static_cast<float>(frame.y);
    if (framePixels <= kMostBackdropFrame || size.x * size.y <= framePixels * kBackdropShare) return size;
    return WholeSize(size * std::sqrt(kMostBackdropFrame / framePixels));
}

/// The four lines that cut a length into border, middle and border. Borders that do not fit share the length.
std::array<float, 4> Cuts(float length, float before, float after) {
    const float fit = before + after > length ? length / (before + after) : 1;
    const float first = std::round(before * fit);
    return {0, first, std::max(first, length - std::round(after * fit)), length};
}

}  // namespace

/// A box on screen, with a space of its own: pixels from its upper left corner. An upright box lies on whole pixels.
struct RasterCanvas::Placement {
    Vec2 m_Size;
    Vec2 m_PixelsPerUnit;
    /// How far the box is scaled beyond what the whole layout is.
    float m_Zoom;
    Affine m_ToScreen;
    Rect m_Shown;
    Color m_Tint;
    Blend m_Blend = Blend::Normal;
    bool m_Recurs = false;

    Rect Whole() const { return {{0, 0}, m_Size}; }
};

RasterCanvas::RasterCanvas(Painter& painter, Typesetter& typesetter)
    : m_Painter(painter),
      m_Typesetter(typesetter),
      m_Workers(SharedWorkers()),
      m_PaintsLater(painter.PaintsLater([this] { FinishMaking(); })) {
    m_SmallPainter.PaintsLater([this] { FinishMaking(); });
    // The margin too, so that stretching the one pixel fades nothing in.
    for (int y = -1; y <= 1; ++y) std::fill_n(m_White.Row(y) - 1, 3, 0xffffffff);
}

// The painter may outlive the canvas.
RasterCanvas::~RasterCanvas() {
    FinishMaking();
    m_Painter.PaintsLater({});
}

void RasterCanvas::BeginFrame(Quality quality) {
    // What the last frame asked for must be painted before the cache lets any of its images go.
    m_Painter.Finish();
    const Pixels size = m_Painter.Size();
    const size_t pixels = std::max(size.x * size.y, static_cast<int>(kDesignWidth * kDesignHeight));
    m_Cache.BeginFrame(std::min(kCachedFrames * pixels * sizeof(std::uint32_t), kMostCachedBytes),
                       quality == Quality::Moving);
    m_IsMoving = quality == Quality::Moving;
    m_FrameStart = std::chrono::steady_clock::now();
    m_WasComplete = std::exchange(m_IsComplete, true);
    CollectFinished();
    SetClip(std::nullopt);
}

const Image& RasterCanvas::Make(const std::string& key, Pixels size, std::chrono::nanoseconds expected,
                                std::function<void(Image&)> rasterise) {
    if (!m_PaintsLater) return m_Cache.Make(key, size, rasterise);
    Image& image = m_Cache.Put(key, Image(size));
    image.SetBeingMade();
    m_Cache.Spend(expected);
    const auto make = [size, rasterise = std::move(rasterise)] {
        Image made(size);
        rasterise(made);
        return made;
    };
    m_Making.push_back({&image, m_Workers->Add(make, true)});
    return image;
}

void RasterCanvas::FinishMaking() {
    if (!m_Making.empty()) m_Workers->RunAwaited();
    for (Making& making : m_Making) *making.m_Image = making.m_Made.get();
    m_Making.clear();
}

void RasterCanvas::CollectFinished() {
    for (auto job = m_Pending.begin(); job != m_Pending.end();) {
        if (m_IsMoving && job->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++job;
            continue;
        }
        m_Cache.Put(job->first, job->second.get());
        job = m_Pending.erase(job);
    }
}

void RasterCanvas::Clear(Color color) { m_Target->Clear(color); }

void RasterCanvas::SetClip(const std::optional<Rect>& pixels) {
    m_Clip = {{0, 0}, m_Painter.Size()};
    if (pixels) m_Clip = m_Clip.Intersection({Nearest(pixels->m_Min), Nearest(pixels->m_Max)});
    ClipTarget();
}

void RasterCanvas::ClipTarget() {
    const Rect clip{glm::floor(m_Clip.m_Min * m_Shrink), glm::ceil(m_Clip.m_Max * m_Shrink)};
    m_Target->SetClip(clip.Intersection({{0, 0}, m_Target->Size()}));
}

std::optional<RasterCanvas::Placement> RasterCanvas::Place(const Rect& box, const Affine& toScreen) const {
    const Vec2 scale{glm::length(toScreen.m_X), glm::length(toScreen.m_Y)};
    const Vec2 exact = box.Size() * scale;
    const Vec2 corner = toScreen.Apply(Vec2{box.m_Min.x, box.m_Max.y});
    const bool drawable =
        exact.x > 0.25f && exact.y > 0.25f && exact.x + exact.y < kLongestSide && std::isfinite(corner.x + corner.y);
    if (!drawable || toScreen.Apply(box).Intersection(m_Clip).IsEmpty()) return std::nullopt;

    const Vec2 size = WholeSize(exact);
    Affine local{toScreen.m_X / scale.x, -toScreen.m_Y / scale.y, corner};
    if (std::abs(local.m_X.y) + std::abs(local.m_Y.x) < 1e-4f) {
        local = {Nearest(local.m_X), Nearest(local.m_Y), Nearest(corner)};
    } else {
        local.m_X *= exact.x / size.x;
        local.m_Y *= exact.y / size.y;
    }
    const Vec2 layoutScale = Vec2(m_Painter.Size()) / Vec2(kDesignWidth, kDesignHeight);
    const float zoom = std::max(scale.x, scale.y) / std::min(layoutScale.x, layoutScale.y);
    return Placement{size, scale, zoom, local, {{0, 0}, size}};
}

void RasterCanvas::Paint(const Image& image, const Rect& source, const Rect& target, const Placement& place) {
    const Rect shown = target.Intersection(place.m_Shown);
    if (shown.IsEmpty() || source.IsEmpty() || place.m_Tint.a == 0) return;
    const Vec2 stretch = target.Size() / source.Size();
    const Affine toTarget{{stretch.x, 0}, {0, stretch.y}, target.m_Min - source.m_Min * stretch};
    Rect part = shown == target ? source : toTarget.Inverse().Apply(shown).Intersection(source);
    if (!IsUpright(place.m_ToScreen) && part == image.Bounds() && &image != &m_White) {
        part = {part.m_Min - 0.5f, part.m_Max + 0.5f};
    }
    const bool inkUnknown = image.IsBeingMade();
    if (!inkUnknown) part = part.Intersection(image.Inked());
    if (part.IsEmpty()) return;
    const Affine shrink{{m_Shrink.x, 0}, {0, m_Shrink.y}};
    m_Target->Paint(
        {image, part, shrink * place.m_ToScreen * toTarget, place.m_Tint, place.m_Blend, inkUnknown, place.m_Recurs});
}

void RasterCanvas::FillRect(const Rect& box, const Affine& toScreen, Color color) {
    auto place = Place(box, toScreen);
    if (!place) return;
    place->m_Tint = color;
    Paint(m_White, m_White.Bounds(), place->Whole(), *place);
}

bool RasterCanvas::PutsOff(const ImageCache::Found& found, bool isPending, std::chrono::nanoseconds expected) {
    // A moving frame never waits to sharpen what has a stand-in that fits. The frame's stamps are painted once it has
    // laid them all, so its painting is still to come.
    const auto late = [&] {
        return std::chrono::steady_clock::now() - m_FrameStart + m_Painter.LastPainting() + expected > kBusyFrame;
    };
    const bool putsOff = m_IsMoving && (found.m_Fits || isPending || expected > kSlowPicture ||
                                        m_Cache.Spent() + expected > kPatience || late());
    m_IsComplete &= !putsOff || found.m_Fits;
    return putsOff;
}

const Image* RasterCanvas::ImageOf(const Picture& picture, Vec2 size, float zoom) {
    const ImageCache::Request request{std::to_string(reinterpret_cast<std::uintptr_t>(&picture)), size, zoom};
    const ImageCache::Found found = m_Cache.Find(request);
    if (!found.m_Wanted) return found.m_Image;
    const std::chrono::nanoseconds expected = ExpectedCost(found, picture, *found.m_Wanted);
    return Obtain(request.m_Key, found, expected, [picture](Image& image) { RasteriseSvg(picture, image); });
}

const Image* RasterCanvas::Obtain(const std::string& key, const ImageCache::Found& found,
                                  std::chrono::nanoseconds expected, std::function<void(Image&)> rasterise) {
    const Pixels wanted = *found.m_Wanted;
    const bool isPending = m_Pending.contains(key);
    if (!PutsOff(found, isPending, expected)) return &Make(key, wanted, expected, std::move(rasterise));
    if (!isPending) {
        m_Pending[key] = m_Workers->Add([wanted, rasterise = std::move(rasterise)] {
            Image image(wanted);
            rasterise(image);
            return image;
        });
    }
    return found.m_Image;
}

void RasterCanvas::DrawPicture(const PictureDraw& draw) {
    auto place = Place(draw.m_Box, draw.m_ToScreen);
    if (!place || draw.m_Tint.a == 0) return;
    place->m_Tint = draw.m_Tint;
    place->m_Blend = draw.m_Blend;
    place->m_Recurs = draw.m_Recurs;
    place->m_Shown = {Vec2(draw.m_Shown.m_Min.x, 1 - draw.m_Shown.m_Max.y) * place->m_Size,
                      Vec2(draw.m_Shown.m_Max.x, 1 - draw.m_Shown.m_Min.y) * place->m_Size};
    if (draw.m_Picture.IsSliced()) return DrawSliced(draw, *place);
    const Image* image = ImageOf(draw.m_Picture, RasterSize(place->m_Size, m_Painter.Size()), place->m_Zoom);
    if (image) Paint(*image, image->Bounds(), place->Whole(), *place);
}

void RasterCanvas::DrawSliced(const PictureDraw& draw, const Placement& place) {
    const Picture& picture = draw.m_Picture;
    const Insets& border = picture.m_Slice;
    const Vec2 natural = WholeSize(picture.m_Size * place.m_PixelsPerUnit);
    const Image* found = ImageOf(picture, natural, place.m_Zoom);
    if (!found) return;
    const Image& image = *found;
    const auto cut = [&](Vec2 size, Vec2 wholePicture) {
        const Vec2 scale = wholePicture / picture.m_Size;
        return std::pair(Cuts(size.x, border.m_Left * scale.x, border.m_Right * scale.x),
                         Cuts(size.y, border.m_Top * scale.y, border.m_Bottom * scale.y));
    };
    const auto [fromX, fromY] = cut(image.Size(), image.Size());
    const auto [toX, toY] = cut(place.m_Size, natural);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Rect source{{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}};
            // Where the borders meet, the last pixels before the cut make the middle.
            source.m_Min = glm::max(glm::min(source.m_Min, source.m_Max - 1.0f), 0.0f);
            Paint(image, source, {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, place);
        }
    }
}

void RasterCanvas::DrawText(const TextBlock& text, Vec2 topLeft, const Affine& toScreen, Color tint) {
    const Vec2 size = m_Typesetter.Measure(text).m_Size;
    const float room = std::ceil(text.m_Outline + text.m_Size * kOverhang);
    const Rect box{Vec2(topLeft.x, topLeft.y - size.y) - room, Vec2(topLeft.x + size.x, topLeft.y) + room};
    auto place = Place(box, toScreen);
    if (!place || size.x <= 0 || tint.a == 0) return;
    place->m_Tint = tint;
    const ImageCache::Request request{m_Typesetter.KeyOf(text), place->m_Size, place->m_Zoom};
    const ImageCache::Found found = m_Cache.Find(request);
    const Image* image = found.m_Image;
    if (found.m_Wanted) {
        const Pixels wanted = *found.m_Wanted;
        const Vec2 scale = place->m_PixelsPerUnit * Vec2(wanted) / place->m_Size;
        const std::chrono::nanoseconds expected = kSetUpText + kPerPixel * wanted.x * wanted.y;
        // Pango's fonts belong to the thread that made them: the canvas's own typesetter serves only its own thread.
        image = Obtain(request.m_Key, found, expected,
                       [text, scale, room, language = m_Typesetter.Language(), &typesetter = m_Typesetter,
                        owner = std::this_thread::get_id()](Image& blank) {
                           Typesetter& setter = std::this_thread::get_id() == owner ? typesetter : WorkersTypesetter();
                           if (setter.Language() != language) setter.SetLanguage(language);
                           setter.Rasterise(text, blank, scale * room, scale);
                       });
    }
    if (!image) return;
    Paint(*image, image->Bounds(), place->Whole(), *place);
}

void RasterCanvas::BeginBlur() {
    const Pixels frame = m_Painter.Size();
    const Pixels size = BlurredSize(frame);
    if (m_Blurred.Size() != size) m_Blurred = Image(size);
    m_SmallPainter.SetSurface(Surface::Of(m_Blurred));
    // The blurred copy is softened where it was painted, so nothing of it can be kept.
    m_SmallPainter.ForgetPainted();
    m_Shrink = Vec2(size) / glm::max(Vec2(frame), 1.0f);
    m_Target = &m_SmallPainter;
    m_BlurredFrame = {0, 0};
    ClipTarget();
}

void RasterCanvas::Blur() {
    if (m_Target != &m_SmallPainter) return;
    m_SmallPainter.Finish();
    Soften(m_Blurred);
    m_Target = &m_Painter;
    m_Shrink = Vec2(1);
    m_BlurredFrame = m_Painter.Size();
    RepeatBlur();
}

bool RasterCanvas::RepeatBlur() {
    if (m_BlurredFrame != m_Painter.Size()) return false;
    const Rect frame{{0, 0}, m_BlurredFrame};
    m_Painter.SetClip(frame);
    Paint(m_Blurred, m_Blurred.Bounds(), frame, {.m_Shown = frame});
    m_Painter.SetClip(m_Clip);
    return true;
}

}  // namespace crownlane
