#include "platform/draw/ImageCache.h"

#include <glm/common.hpp>

#include <algorithm>
#include <map>

namespace crownlane {
namespace {

constexpr int kRestingFrames = 3;
/// Stand-ins are replaced only while a frame has spent less than this on rasterising.
constexpr std::chrono::milliseconds kSharpeningTime{4};
/// An image looks blurred when it is enlarged more than this, and jagged when it is shrunk more.
constexpr float kMostEnlarged = 1.2f;
constexpr float kMostShrunk = 2.1f;
/// An image's bookkeeping, so that thousands of tiny texts count for something.
constexpr size_t kOverheadBytes = 512;

/// A changing size gets an image that will serve for the next frames too; if it can, the one it will rest at.
Pixels AheadOf(const ImageCache::Request& request) {
    const float factor = request.m_Zoom < 1.001f ? std::min(2.0f, 1 / request.m_Zoom) : kMostEnlarged;
    return glm::round(Vec2(request.m_Size) * factor);
}

}  // namespace

void ImageCache::BeginFrame(size_t budgetBytes, bool standIns) {
    if (m_Bytes > budgetBytes) Evict(budgetBytes * 3 / 4);
    ++m_Frame;
    m_StandIns = standIns;
    m_Spent = {};
}

ImageCache::Found ImageCache::Find(const Request& request) {
    Drawing& drawing = m_Drawings[request.m_Key];
    const Pixels size = glm::min(request.m_Size, kLongestSide);
    Variant* variant = Closest(drawing, size, false);
    Found found{.m_Fits = variant != nullptr, .m_Cost = drawing.m_Cost};
    if (!variant) variant = Closest(drawing, size, true);
    if (variant) {
        variant->m_LastFrame = m_Frame;
        found.m_Image = &variant->m_Image;
        if (found.m_Fits && variant->m_Image.Size() == size) return found;
    }
    const bool exact =
        !m_StandIns || drawing.m_Variants.empty() || (IsResting(drawing, size) && m_Spent < kSharpeningTime);
    if (exact) {
        found.m_Wanted = size;
    } else if (!found.m_Fits) {
        found.m_Wanted = glm::min(AheadOf(request), kLongestSide);
    }
    return found;
}

const Image& ImageCache::Make(const std::string& key, Pixels size, const std::function<void(Image&)>& rasterise) {
    const auto start = std::chrono::steady_clock::now();
    Image image(size);
    rasterise(image);
    Drawing& drawing = m_Drawings[key];
    drawing.m_Cost = std::chrono::steady_clock::now() - start;
    m_Spent += drawing.m_Cost;
    Put(key, std::move(image));
    return drawing.m_Variants.back().m_Image;
}

Image& ImageCache::Put(const std::string& key, Image image) {
    m_Bytes += image.Bytes() + kOverheadBytes;
    ++m_Rasterised;
    return m_Drawings[key].m_Variants.emplace_back(std::move(image), m_Frame).m_Image;
}

ImageCache::Variant* ImageCache::Closest(Drawing& drawing, Pixels size, bool anySize) {
    Variant* closest = nullptr;
    float leastError = 0;
    for (Variant& variant : drawing.m_Variants) {
        const Vec2 ratio = Vec2(variant.m_Image.Size()) / Vec2(size);
        // One side alone may shrink without limit, as a card does that flips over.
        const float smaller = std::min(ratio.x, ratio.y);
        if (!anySize && (smaller * kMostEnlarged < 1 || smaller > kMostShrunk)) continue;
        const float error = std::abs(ratio.x - 1) + std::abs(ratio.y - 1);
        if (closest && error >= leastError) continue;
        closest = &variant;
        leastError = error;
    }
    return closest;
}

bool ImageCache::IsResting(Drawing& drawing, Pixels size) const {
    std::erase_if(drawing.m_Wishes, [&](const Wish& wish) { return wish.m_LastFrame + 1 < m_Frame; });
    auto wish = std::ranges::find(drawing.m_Wishes, size, &Wish::m_Size);
    if (wish == drawing.m_Wishes.end()) wish = drawing.m_Wishes.insert(wish, {size, m_Frame, m_Frame});
    wish->m_LastFrame = m_Frame;
    return m_Frame - wish->m_FirstFrame >= kRestingFrames;
}

// What the last frame drew stays even over the budget, or every frame would make it again.
void ImageCache::Evict(size_t budgetBytes) {
    std::map<std::int64_t, size_t> bytesByFrame;
    for (const auto& [key, drawing] : m_Drawings) {
        for (const Variant& variant : drawing.m_Variants) {
            bytesByFrame[variant.m_LastFrame] += variant.m_Image.Bytes() + kOverheadBytes;
        }
    }
    std::int64_t newestEvicted = -1;
    for (const auto& [frame, bytes] : bytesByFrame) {
        if (m_Bytes <= budgetBytes || frame == m_Frame) break;
        m_Bytes -= bytes;
        newestEvicted = frame;
    }
    for (auto& [key, drawing] : m_Drawings) {
        drawing.m_Variants.remove_if([&](const Variant& variant) { return variant.m_LastFrame <= newestEvicted; });
    }
    std::erase_if(m_Drawings, [](const auto& entry) { return entry.second.m_Variants.empty(); });
}

}  // namespace crownlane
