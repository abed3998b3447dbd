#include "platform/draw/Image.h"

#include <cairo.h>

#include <algorithm>

namespace crownlane {
namespace {

constexpr int kBlurredHeight = 180;
constexpr int kBlurPasses = 3;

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
void Soften(std::uint32_t* line, int count, std::ptrdiff_t step) {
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

Image Blurred(const Surface& frame) {
    const int step = std::max(1, frame.m_Size.y / kBlurredHeight);
    const int near = step / 4;
    const int far = step * 3 / 4;
    Image small(frame.m_Size / step);
    const Pixels size = small.Size();
    for (int y = 0; y < size.y; ++y) {
        const std::uint32_t* upper = frame.Row(y * step + near);
        const std::uint32_t* lower = frame.Row(y * step + far);
        for (int x = 0; x < size.x; ++x, upper += step, lower += step) {
            small.Row(y)[x] = Mean(upper[near], upper[far], lower[near], lower[far]);
        }
    }
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < size.y; ++y) Soften(small.Row(y), size.x, 1);
        for (int x = 0; x < size.x; ++x) Soften(small.Row(0) + x, size.y, small.Stride());
    }
    return small;
}

}  // namespace crownlane
