#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

using cairo_t = struct _cairo;

namespace crownlane {

using Pixels = glm::ivec2;

/// Premultiplied ARGB pixels. A clear margin surrounds them, so that a turned image has soft edges and sampling near
/// an edge needs no checks.
class Image {
public:
    static constexpr int kMargin = 2;
    /// Pixels past the last row's end, so that eight pixels may be read from wherever a sample falls.
    static constexpr int kSlack = 8;

    explicit Image(Pixels size = {0, 0});

    Pixels Size() const { return m_Size; }
    Rect Bounds() const { return {{0, 0}, m_Size}; }
    /// Pixels from one row to the next.
    int Stride() const { return m_Size.x + 2 * kMargin; }
    size_t Bytes() const { return m_Pixels.size() * sizeof(std::uint32_t); }
    /// Whoever may write the pixels makes the image forget where its ink lies.
    std::uint32_t* Row(int y) {
        m_Inked.reset();
        m_EvenRows = false;
        m_Version = 0;
        return m_Pixels.data() + Offset(y);
    }
    const std::uint32_t* Row(int y) const { return m_Pixels.data() + Offset(y); }
    /// What is not clear, with a pixel of clear around it, once the image has been drawn with Cairo. Stamping only
    /// that part paints the same pixels as stamping the whole image does. Otherwise the whole image, with the half
    /// of its margin that a turned stamp takes in.
    Rect Inked() const;
    /// Whether each row holds one colour throughout, as a gradient from top to bottom does, once the image has been
    /// drawn with Cairo. Such a row is laid without reading more of it than its first pixel.
    bool HasEvenRows() const { return m_EvenRows; }
    /// Tells these pixels from every other image's and from what this one held before it was last written; never 0.
    std::uint64_t Version() const;

    /// Another thread is making the pixels, which will replace this image's; until then its ink is not known.
    void SetBeingMade() { m_BeingMade = true; }
    bool IsBeingMade() const { return m_BeingMade; }

    /// Notes where the ink lies once `draw` is done.
    void DrawWithCairo(const std::function<void(cairo_t*)>& draw);
    [[nodiscard]] bool WritePng(const std::filesystem::path& file);

    /// A painter's own copy of the pixels, which goes when the image does.
    mutable std::shared_ptr<void> m_Uploaded;

private:
    std::ptrdiff_t Offset(int y) const { return static_cast<std::ptrdiff_t>(y + kMargin) * Stride() + kMargin; }

    void FindInk();

    Pixels m_Size;
    std::vector<std::uint32_t> m_Pixels;
    std::optional<Rect> m_Inked;
    mutable std::uint64_t m_Version = 0;
    bool m_BeingMade = false;
    bool m_EvenRows = false;
};

/// The pixels of a frame, owned by an image or a window.
struct Surface {
    std::uint32_t* m_Pixels = nullptr;
    Pixels m_Size{0};
    int m_Stride = 0;

    static Surface Of(Image& image) { return {image.Row(0), image.Size(), image.Stride()}; }
    std::uint32_t* Row(int y) const { return m_Pixels + static_cast<std::ptrdiff_t>(y) * m_Stride; }
};

/// The size of a frame's blurred copy, which is painted small and then stretched over the frame.
Pixels BlurredSize(Pixels frame);
/// Softens a copy painted at that size, and makes it opaque.
void Soften(Image& small);

}  // namespace crownlane
