#include "platform/draw/Image.h"

#include <cairo.h>

#include <algorithm>

namespace crownlane {
namespace {

constexpr int kBlurredHeight = 180;
constexpr int kBlurPasses = 4;

cairo_surface_t* Wrap(Image& image, cairo_format_t format) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Row(0)), format, image.Size().x,
                                               image.Size().y, image.Stride() * 4);
}

/// The opaque mean of four pixels.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto channels = [&](std::uint32_t mask) {
        return ((a & mask) + (b & mask) + (c & mask) + (d & mask) + (0x020202 & mask)) / 4 & mask;
    };
    return 0xff000000 | channels(0xff00ff) | channels(0x00ff00);
}

/// Weights each pixel of a row or column 2 and its neighbours 1.
void SoftenLine(std::uint32_t* line, int count, std::ptrdiff_t step) {
    std::uint32_t before = *line;
    for (int i = 0; i < count; ++i, line += step) {
        const std::uint32_t here = *line;
        *line = Mean(before, here, here, i + 1 < count ? line[step] : here);
        before = here;
    }
}

}  // namespace

Image::Image(Pixels size) : m_Size(size), m_Pixels(static_cast<size_t>(Stride()) * (size.y + 2 * kMargin)) {}

void Image::DrawWithCairo(const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = Wrap(*this, CAIRO_FORMAT_ARGB32);
    cairo_t* cairo = cairo_create(surface);
    draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

bool Image::WritePng(const std::filesystem::path& file) {
    cairo_surface_t* surface = Wrap(*this, CAIRO_FORMAT_RGB24);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

Pixels BlurredSize(Pixels frame) { return frame / std::max(1, frame.y / kBlurredHeight); }

void Soften(Image& small) {
    const Pixels size = small.Size();
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < size.y; ++y) SoftenLine(small.Row(y), size.x, 1);
        for (int x = 0; x < size.x; ++x) SoftenLine(small.Row(0) + x, size.y, small.Stride());
    }
}

}  // namespace crownlane
