#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/draw/Image.h"

namespace crownlane {

/// Keeps drawings as pixels. A drawing that rests gets an image of exactly its size on screen; while its size is
/// changing, an image of about that size stands in. The images unused for longest make room for new ones.
class ImageCache {
public:
    static constexpr int kLongestSide = 8000;

    struct Request {
        std::string m_Key;
        Pixels m_Size;
        /// The size on screen over the size at which it will probably come to rest.
        float m_Zoom = 1;
    };

    /// What the cache holds for a request.
    struct Found {
        /// The image closest in size, or null when the drawing has none.
        const Image* m_Image = nullptr;
        /// Whether that image is near enough in size to stand in for the one asked for.
        bool m_Fits = false;
        /// The size of the image that ought to be rasterised now, if one ought to be.
        std::optional<Pixels> m_Wanted;
        /// How long `Make` took over the drawing the last time.
        std::chrono::steady_clock::duration m_Cost{};
    };

    /// Without `standIns`, every image has the size asked for, however long that takes.
    void BeginFrame(size_t budgetBytes, bool standIns);
    /// Notes that the drawing is used in this frame. Its images live at least until the next frame begins.
    Found Find(const Request& request);
    /// Rasterises an image of the size that `Find` wanted, and keeps it.
    const Image& Make(const std::string& key, Pixels size, const std::function<void(Image&)>& rasterise);

    Image& Put(const std::string& key, Image image);
    /// Counts time that other threads spend on rasterising for this frame.
    void Spend(std::chrono::steady_clock::duration time) { m_Spent += time; }

    /// The time that this frame has spent on rasterising.
    std::chrono::steady_clock::duration Spent() const { return m_Spent; }
    size_t Bytes() const { return m_Bytes; }
    /// How many images have been made so far.
    int Rasterised() const { return m_Rasterised; }

private:
    struct Variant {
        Image m_Image;
        std::int64_t m_LastFrame = 0;
    };
    /// A size that has been asked for in every frame of a while, and has no image yet.
    struct Wish {
        Pixels m_Size;
        std::int64_t m_FirstFrame;
        std::int64_t m_LastFrame;
    };
    struct Drawing {
        std::list<Variant> m_Variants;
        std::vector<Wish> m_Wishes;
        std::chrono::steady_clock::duration m_Cost{};
    };

    /// Unless `anySize`, only among those that may stand in for that size.
    static Variant* Closest(Drawing& drawing, Pixels size, bool anySize);
    bool IsResting(Drawing& drawing, Pixels size) const;
    void Evict(size_t budgetBytes);

    std::unordered_map<std::string, Drawing> m_Drawings;
    std::int64_t m_Frame = 0;
    size_t m_Bytes = 0;
    int m_Rasterised = 0;
    bool m_StandIns = true;
    std::chrono::steady_clock::duration m_Spent{};
};

}  // namespace crownlane
