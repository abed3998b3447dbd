/*
 * Records stamps as they come and composites them all later through pixman, one horizontal strip
 * of the frame at a time. `Paint` only notes what it will need, `Finish` hands the strips to the
 * crew, and each strip goes through the whole list in the order it was painted, so later stamps
 * lie over earlier ones. A kept stamp points to its image rather than copying it, so that image
 * must stay alive and unchanged until `Finish` has run.
 */
#include "tools/bench/PixmanPainter.h"

#include <glm/common.hpp>
#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace crownlane {
namespace {

// A height that is no multiple of this leaves a shorter last strip: 720 rows make 23 strips, the
// last of 16 rows.
constexpr int kStripRows = 32;

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

// The wrapper owns no pixels: dropping it frees only pixman's own record, so the memory behind
// `first` must outlive it. Our stride counts pixels and pixman's counts bytes, hence the
// multiplication.
PixmanImage Wrap(const std::uint32_t* first, Pixels size, int stride) {
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, const_cast<std::uint32_t*>(first),
                                     stride * static_cast<int>(sizeof(std::uint32_t))),
            pixman_image_unref};
}

pixman_fixed_t Fixed(float value) { return pixman_double_to_fixed(value); }

/// The tint as a mask that multiplies each channel apart, premultiplied as the game's own painter takes it.
PixmanImage TintMask(Color tint) {
    // Pixman's colours have 16 bits a channel, and 257 stretches 255 to exactly 65535. A channel
    // of 255 under an alpha of 128 gives 255 * 128 * 257 / 255 = 32896, which is the alpha's own
    // 128 * 257.
    const auto channel = [&](std::uint8_t value) { return static_cast<std::uint16_t>(value * tint.a * 257 / 255); };
    const pixman_color_t color{channel(tint.r), channel(tint.g), channel(tint.b),
                               static_cast<std::uint16_t>(tint.a * 257)};
    PixmanImage mask(pixman_image_create_solid_fill(&color), pixman_image_unref);
    // Without this pixman would take only the mask's alpha, and the tint would fade the picture
    // but not colour it.
    pixman_image_set_component_alpha(mask.get(), 1);
    return mask;
}

}  // namespace

PixmanPainter::PixmanPainter(Image& frame) : m_Frame(frame), m_Clip(frame.Bounds()) {}

void PixmanPainter::Clear(Color color) {
    m_Kept.clear();
    m_Fill = 0xff000000 | color.r << 16 | color.g << 8 | color.b;
}

void PixmanPainter::Paint(const Stamp& stamp) {
    // The clip is applied here, so a later `SetClip` leaves the stamps already kept as they are.
    const Rect covered = stamp.m_ToScreen.Apply(stamp.m_Source).Intersection(m_Clip);
    if (covered.IsEmpty()) return;
    // Rounded outwards to whole pixels, so that an edge covering part of a pixel is still painted:
    // 10.3 to 20.6 becomes 10 to 21.
    const Rect whole{glm::floor(covered.m_Min), glm::ceil(covered.m_Max)};
    m_Kept.push_back({&stamp.m_Image, stamp.m_Source, stamp.m_ToScreen.Inverse(), stamp.m_Tint, stamp.m_Blend, whole});
}

Surface PixmanPainter::Frame() {
    Finish();
    return Surface::Of(m_Frame);
}

void PixmanPainter::Finish() {
    const int height = m_Frame.Size().y;
    const auto strips = static_cast<unsigned>((height + kStripRows - 1) / kStripRows);
    // No two strips share a row, and they only read the kept list, so the order in which they are
    // done does not matter.
    m_Crew->Run(strips, [&](unsigned strip) {
        const int top = static_cast<int>(strip) * kStripRows;
        PaintStrip(top, std::min(top + kStripRows, height));
    });
    m_Kept.clear();
}

void PixmanPainter::PaintStrip(int top, int bottom) const {
    Image& frame = m_Frame;
    const Pixels size{frame.Size().x, bottom - top};
    for (int y = top; y < bottom; ++y) std::fill_n(frame.Row(y), size.x, m_Fill);
    const PixmanImage target = Wrap(frame.Row(top), size, frame.Stride());
    for (const Kept& kept : m_Kept) {
        const Rect part = kept.m_Covered.Intersection({{0, top}, {size.x, bottom}});
        if (part.IsEmpty()) continue;
        // The part of the image that is stamped, as an image of its own, so that nothing beyond it is sampled.
        const Pixels corner = glm::max(glm::floor(kept.m_Source.m_Min), Vec2(-Image::kMargin));
        const Pixels end = glm::min(glm::ceil(kept.m_Source.m_Max), Vec2(kept.m_Image->Size() + Image::kMargin));
        const PixmanImage source = Wrap(kept.m_Image->Row(corner.y) + corner.x, end - corner, kept.m_Image->Stride());
        const Affine& map = kept.m_ToImage;
        // Pixman maps from target to source, and both have moved: the strip's row 0 is the frame's
        // row `top`, and the wrapped image's first pixel is `corner`. With an identity map, a
        // `top` of 64 and a corner of (10, 0), the strip's (0, 0) samples (-10, 64).
        const Vec2 origin = map.m_Origin + map.m_Y * static_cast<float>(top) - Vec2(corner);
        pixman_transform_t transform{{{Fixed(map.m_X.x), Fixed(map.m_Y.x), Fixed(origin.x)},
                                      {Fixed(map.m_X.y), Fixed(map.m_Y.y), Fixed(origin.y)},
                                      {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source.get(), &transform);
        pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        const Pixels from{part.m_Min.x, part.m_Min.y - top};
        const Pixels extent = part.Size();
        if (kept.m_Blend == Blend::Silhouette) {
            // Here the roles are swapped: the tint is the source and the picture is the mask, of
            // which only the alpha counts.
            const PixmanImage colour = TintMask(kept.m_Tint);
            pixman_image_composite32(PIXMAN_OP_OVER, colour.get(), source.get(), target.get(), 0, 0, from.x, from.y,
                                     from.x, from.y, extent.x, extent.y);
            continue;
        }
        const bool plain = kept.m_Tint == kWhite;
        // A white tint changes nothing, so the picture is composited without a mask.
        const PixmanImage mask = plain ? PixmanImage(nullptr, pixman_image_unref) : TintMask(kept.m_Tint);
        pixman_image_composite32(kept.m_Blend == Blend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source.get(), mask.get(),
                                 target.get(), from.x, from.y, 0, 0, from.x, from.y, extent.x, extent.y);
    }
}

}  // namespace crownlane
