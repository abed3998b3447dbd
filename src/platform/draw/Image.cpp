/*
 * Lets Cairo draw straight into an image's pixels, then scans them for the part that is not clear
 * and for rows of one colour, which painters use to skip work. Writing through the mutable `Row`
 * forgets those findings and the version, so the scan has to come after the drawing. The rest
 * shrinks and softens the copy behind a blur.
 */
#include "platform/draw/Image.h"

#include <cairo.h>
#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace crownlane {
namespace {

constexpr int kBlurredHeight = 180;
constexpr int kBlurPasses = 4;

cairo_surface_t* Wrap(Image& image, cairo_format_t format) {
    // The surface borrows the pixels, so the image must outlive it. Cairo counts the stride in
    // bytes.
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Row(0)), format, image.Size().x,
                                               image.Size().y, image.Stride() * 4);
}

/// Where the first pixel of the line that is not clear lies; `count` when there is none.
int FirstInk(const std::uint32_t* line, int count) {
    int x = 0;
    // Compares two pixels at a time; the loop after it finds which of the pair has ink, and tests
    // an odd last pixel.
    for (std::uint64_t pair = 0; x + 2 <= count; x += 2) {
        std::memcpy(&pair, line + x, sizeof pair);
        if (pair != 0) break;
    }
    while (x < count && line[x] == 0) ++x;
    return x;
}

/// The opaque mean of four pixels.
std::uint32_t Mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto channels = [&](std::uint32_t mask) {
        // The mask leaves eight empty bits above each channel, so sums of up to 1022 do not run
        // into the next one. Adding 2 rounds to the nearest: 1, 1, 0, 0 gives 1.
        return ((a & mask) + (b & mask) + (c & mask) + (d & mask) + (0x020202 & mask)) / 4 & mask;
    };
    return 0xff000000 | channels(0xff00ff) | channels(0x00ff00);
}

/// Weights each pixel of a row or column 2 and its neighbours 1.
void SoftenLine(std::uint32_t* line, int count, std::ptrdiff_t step) {
    std::uint32_t before = *line;
    for (int i = 0; i < count; ++i, line += step) {
        // The old value must be saved before it is overwritten, as the next pixel needs it. Ends
        // stand in for their missing neighbours: 0, 100, 0 becomes 25, 50, 25.
        const std::uint32_t here = *line;
        *line = Mean(before, here, here, i + 1 < count ? line[step] : here);
        before = here;
    }
}

}  // namespace

std::uint64_t Image::Version() const {
    static std::atomic<std::uint64_t> last = 0;
    if (m_Version == 0) m_Version = ++last;
    return m_Version;
}

Image::Image(Pixels size) : m_Size(size), m_Pixels(static_cast<size_t>(Stride()) * (size.y + 2 * kMargin) + kSlack) {}

void Image::DrawWithCairo(const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = Wrap(*this, CAIRO_FORMAT_ARGB32);
    cairo_t* cairo = cairo_create(surface);
    draw(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    FindInk();
}

Rect Image::Inked() const {
    const Rect whole{Vec2(-0.5f), Vec2(m_Size) + 0.5f};
    return m_Inked ? m_Inked->Intersection(whole) : whole;
}

void Image::FindInk() {
    Pixels low = m_Size;
    Pixels high{0};
    m_EvenRows = m_Size.x > 0;
    for (int y = 0; y < m_Size.y; ++y) {
        // The mutable `Row` would reset `m_EvenRows` at each row.
        const std::uint32_t* row = std::as_const(*this).Row(y);
        m_EvenRows = m_EvenRows && std::all_of(row, row + m_Size.x, [&](std::uint32_t pixel) { return pixel == *row; });
        const int first = FirstInk(row, m_Size.x);
        // Skipping clear rows also guarantees that the search from the right ends.
        if (first == m_Size.x) continue;
        int last = m_Size.x;
        while (row[last - 1] == 0) --last;
        low = glm::min(low, Pixels(first, y));
        high = glm::max(high, Pixels(last, y + 1));
    }
    // Without ink, `low` still lies at the size and `high` at 0, which gives an empty rectangle.
    m_Inked = low.x < high.x ? Rect{Vec2(low) - 1.0f, Vec2(high) + 1.0f} : Rect{};
}

bool Image::WritePng(const std::filesystem::path& file) {
    // RGB24 ignores the alpha byte, so the file is opaque.
    cairo_surface_t* surface = Wrap(*this, CAIRO_FORMAT_RGB24);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

// Divides by a whole number: 1920 by 1080 gives 1080 / 180 = 6, hence 320 by 180. Frames under 360
// rows keep their size.
Pixels BlurredSize(Pixels frame) { return frame / std::max(1, frame.y / kBlurredHeight); }

void Soften(Image& small) {
    const Pixels size = small.Size();
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < size.y; ++y) SoftenLine(small.Row(y), size.x, 1);
        for (int x = 0; x < size.x; ++x) SoftenLine(small.Row(0) + x, size.y, small.Stride());
    }
}

}  // namespace crownlane
