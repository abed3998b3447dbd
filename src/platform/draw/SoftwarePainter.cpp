#include "platform/draw/SoftwarePainter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/draw/lanes/Brush.h"
#include "platform/draw/lanes/Rows.h"

namespace crownlane {
namespace {

/// Narrows [first, last] to the steps at which `start + step * slope` lies between `low` and `high`.
void Narrow(float& first, float& last, float start, float slope, float low, float high) {
    if (slope == 0) {
        if (start < low || start >= high) last = -1;
        return;
    }
    const float a = (low - start) / slope;
    const float b = (high - start) / slope;
    first = std::max(first, std::min(a, b));
    last = std::min(last, std::max(a, b));
}

/// The first and the last tile that a box of whole pixels reaches.
std::pair<Pixels, Pixels> TilesOf(const Rect& box) {
    const Pixels tile{SoftwarePainter::kTileWidth, SoftwarePainter::kTileHeight};
    return {Pixels(box.m_Min) / tile, (Pixels(box.m_Max) - 1) / tile};
}

/// Whether a map from the frame to an image only moves by whole pixels.
bool Copies(const Affine& map) {
    return IsUpright(map) && map.m_X.x == 1 && map.m_Y.y == 1 && map.m_Origin == glm::floor(map.m_Origin);
}

/// `std::round`, which the library makes a call, in every row of a turned stamp.
std::int64_t Rounded(double value) {
    const auto whole = static_cast<std::int64_t>(value);
    const double rest = value - static_cast<double>(whole);
    return whole + (rest >= 0.5) - (rest <= -0.5);
}

constexpr std::uint64_t kNoStamps = SoftwarePainter::kNoStamps;
/// Waking a helper costs more than it saves on fewer pixels than this, as when little moves.
constexpr double kPixelsPerHelper = 64 * 1024;
/// A change that one thread is expected to paint within this, as when a few figures stand and breathe or the lobby's
/// town walks, the caller paints alone: a helper holds none of the frame's pictures in its caches, and waking and
/// warming it costs more processor time than the frame, far within its time, gains. A pixel's cost differs much from
/// screen to screen (a battle's are many stamps deep, the town's mostly a copy), so it is learnt as the frames go.
constexpr double kAloneNanoseconds = 2e6;
/// What a changed pixel is taken to cost before any has been painted, and how fast the guess follows what is seen.
constexpr double kFirstNanosecondsPerPixel = 10;
constexpr double kLearning = 0.25;

/// Changed tiles are painted in runs along their rows, each by one thread. A battle's rows differ much in what they
/// hold, and whole rows left the threads that took the busy ones painting while the rest waited.
constexpr float kMostPartWidth = 8 * SoftwarePainter::kTileWidth;

size_t Area(Pixels size) { return static_cast<size_t>(size.x) * size.y; }

/// The copy of what lies beneath the moving stamps costs four bytes a pixel: 3.5 MiB at 1280 x 720, 14 MiB at
/// 2560 x 1440. A larger frame keeps none, and paints those layers again.
constexpr size_t kMostKeptPixels = size_t{2560} * 1440;
/// The samples of turned stamps that come back. The five heroes breathing on the title, at 1280 x 720, keep some
/// 25 MiB; like the layers beneath, a frame larger than the above keeps none.
constexpr size_t kMostTurnedBytes = size_t{48} << 20;

void CopyPixels(const Surface& from, const Surface& to, const Rect& part) {
    const Pixels low = part.m_Min;
    const auto width = static_cast<size_t>(part.m_Max.x - part.m_Min.x);
    for (int y = low.y; y < static_cast<int>(part.m_Max.y); ++y) {
        std::memcpy(to.Row(y) + low.x, from.Row(y) + low.x, width * sizeof(std::uint32_t));
    }
}

/// Asks for the pixels of `image` from `first` to before `end` all at once, before a stamp's rows are painted. A frame
/// after a pause finds the pictures in none of the caches, and the painting, reaching their rows one after another,
/// would wait for each in turn: asked for so, the idle title's frame took a fifth less time. Inlined, as the compiler
/// drops the calls to a function that changes nothing but what the caches hold.
[[gnu::always_inline]] inline void Fetch(const Image& image, Pixels first, Pixels end) {
    constexpr int kLine = 64 / sizeof(std::uint32_t);
    if (first.x >= end.x) return;
    for (int y = first.y; y < end.y; ++y) {
        const std::uint32_t* row = image.Row(y);
        for (int x = first.x; x < end.x; x += kLine) __builtin_prefetch(row + x);
        __builtin_prefetch(row + end.x - 1);
    }
}

std::uint64_t Fold(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

std::uint64_t Fold(std::uint64_t hash, Vec2 value) {
    return Fold(hash,
                std::uint64_t{std::bit_cast<std::uint32_t>(value.x)} << 32 | std::bit_cast<std::uint32_t>(value.y));
}

}  // namespace

/// One stamp or fill, and the pixels of the frame whose centres it may cover.
struct SoftwarePainter::Job {
    /// Null for a fill.
    const Image* m_Image;
    Rect m_Source;
    Affine m_ToImage;
    Brush m_Brush;
    Pixels m_From;
    Pixels m_To;
    std::uint32_t m_Fill = 0;
    /// Only for an image whose ink is not known yet.
    std::optional<Affine> m_ToScreen;
    /// It comes back in later frames as it is.
    bool m_Recurs = false;
    /// The samples of a turned stamp that were kept, or, with `m_Fills`, that are to be kept as it is painted.
    TurnedKeep::Samples* m_Samples = nullptr;
    bool m_Fills = false;

    int Width() const { return m_To.x - m_From.x; }
    Vec2 InImage(int x, int y) const { return m_ToImage.Apply(Vec2(x, y) + 0.5f); }
};

SoftwarePainter::SoftwarePainter(std::shared_ptr<PaintCrew> crew)
    : m_Crew(std::move(crew)), m_Turned(kMostTurnedBytes), m_NanosecondsPerPixel(kFirstNanosecondsPerPixel) {}

SoftwarePainter::~SoftwarePainter() = default;

void SoftwarePainter::SetSurface(const Surface& surface) {
    const bool moved = surface.m_Pixels != m_Surface.m_Pixels || surface.m_Size != m_Surface.m_Size ||
                       surface.m_Stride != m_Surface.m_Stride;
    m_Surface = surface;
    m_Clip = {{0, 0}, surface.m_Size};
    if (!moved) return;
    m_KeepsNothing = true;
    m_Tiles = (surface.m_Size + Pixels(kTileWidth - 1, kTileHeight - 1)) / Pixels(kTileWidth, kTileHeight);
    const size_t tiles = static_cast<size_t>(m_Tiles.x) * m_Tiles.y;
    m_Now.assign(tiles, {});
    m_Painted.assign(tiles, kNoStamps);
    m_Kept.assign(tiles, {});
    m_Beneath.reset();
    m_LastMarks.clear();
    m_KeepsLayers = Area(surface.m_Size) <= kMostKeptPixels;
    m_RowJobs.assign(m_Tiles.y, {});
}

void SoftwarePainter::Clear(Color color) {
    const std::uint32_t fill = 0xff000000 | color.r << 16 | color.g << 8 | color.b;
    Keep({nullptr, {}, {}, Brush(kWhite, Blend::Normal), {0, 0}, m_Surface.m_Size, fill}, Fold(kNoStamps, fill));
}

void SoftwarePainter::Paint(const Stamp& stamp) {
    const Affine& map = stamp.m_ToScreen;
    const Rect covered = map.Apply(stamp.m_Source).Intersection(m_Clip);
    const bool flat = !(std::abs(map.m_X.x * map.m_Y.y - map.m_X.y * map.m_Y.x) > 1e-5f);
    if (flat || covered.IsEmpty()) return;
    Job job{&stamp.m_Image,
            stamp.m_Source,
            map.Inverse(),
            Brush(stamp.m_Tint, stamp.m_Blend),
            glm::ceil(covered.m_Min - 0.5f),
            glm::ceil(covered.m_Max - 0.5f)};
    if (job.m_From.x >= job.m_To.x || job.m_From.y >= job.m_To.y) return;
    if (stamp.m_InkUnknown) job.m_ToScreen = map;
    job.m_Recurs = stamp.m_Recurs;
    std::uint64_t hash = Fold(stamp.m_Image.Version(), static_cast<std::uint64_t>(stamp.m_Blend));
    for (const Vec2 value : {stamp.m_Source.m_Min, stamp.m_Source.m_Max, map.m_X, map.m_Y, map.m_Origin,
                             Vec2(job.m_From), Vec2(job.m_To)}) {
        hash = Fold(hash, value);
    }
    hash =
        Fold(hash, std::uint64_t{stamp.m_Tint.r} << 24 | stamp.m_Tint.g << 16 | stamp.m_Tint.b << 8 | stamp.m_Tint.a);
    Keep(std::move(job), hash);
}

void SoftwarePainter::Keep(Job job, std::uint64_t hash) {
    if (m_Tiles.x == 0) return;
    const Rect covers{job.m_From, job.m_To};
    const auto [first, last] = TilesOf(covers);
    const bool seen = std::ranges::binary_search(m_LastMarks, hash, {}, &Mark::m_Hash);
    // A fill costs no more to paint again than to copy, so only pictures make a tile's steady layers.
    const bool steady = m_KeepsLayers && (!job.m_Image || seen);
    const auto index = static_cast<unsigned>(m_Jobs.size());
    for (int y = first.y; y <= last.y; ++y) {
        m_RowJobs[y].push_back(index);
        const size_t row = static_cast<size_t>(y) * m_Tiles.x;
        for (int x = first.x; x <= last.x; ++x)
            m_Now[row + x].Add(hash, steady, job.m_Image && steady, index, m_Kept[row + x]);
    }
    if (!seen) Move(covers);
    m_Marks.push_back({hash, index, covers});
    m_Jobs.push_back(std::move(job));
}

void SoftwarePainter::Move(const Rect& covers) {
    const auto [first, last] = TilesOf(covers);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            Rect& moved = m_Now[static_cast<size_t>(y) * m_Tiles.x + x].m_Moved;
            moved = moved.IsEmpty() ? covers : moved.Union(covers);
        }
    }
}

// The stamps of the last frame that are gone move too. Those that stayed must keep their order, or the pixels where
// they overlap could differ although none of them moved; nor can the order of stamps that are alike be told.
void SoftwarePainter::CompareMarks() {
    const auto alike = [](const Mark& a, const Mark& b) { return a.m_Hash == b.m_Hash; };
    std::ranges::sort(m_Marks, {}, &Mark::m_Hash);
    m_Reordered = std::ranges::adjacent_find(m_Marks, alike) != m_Marks.end() ||
                  std::ranges::adjacent_find(m_LastMarks, alike) != m_LastMarks.end();
    m_LastOrder.assign(m_Marks.size(), -1);
    auto now = m_Marks.begin();
    for (const Mark& last : m_LastMarks) {
        while (now != m_Marks.end() && now->m_Hash < last.m_Hash) ++now;
        if (now != m_Marks.end() && now->m_Hash == last.m_Hash) {
            m_LastOrder[now->m_Order] = static_cast<int>(last.m_Order);
        } else {
            Move(last.m_Covers);
        }
    }
    int previous = -1;
    for (const int order : m_LastOrder) {
        if (order < 0) continue;
        m_Reordered = m_Reordered || order < previous;
        previous = order;
    }
}

// Only stamps that ask to be kept are. One that is new to this frame is painted whole, as all that it covers has
// changed, so its samples can be kept then. Stamps that are alike could not be told apart.
void SoftwarePainter::KeepTurned() {
    if (!m_KeepsLayers) return;
    for (size_t index = 0; index < m_Marks.size(); ++index) {
        const std::uint64_t hash = m_Marks[index].m_Hash;
        const bool alone = (index == 0 || m_Marks[index - 1].m_Hash != hash) &&
                           (index + 1 == m_Marks.size() || m_Marks[index + 1].m_Hash != hash);
        const unsigned order = m_Marks[index].m_Order;
        Job& job = m_Jobs[order];
        if (!alone || !job.m_Recurs || !job.m_Image || IsUpright(job.m_ToImage) || job.m_ToScreen) continue;
        const auto spans = [&] {
            std::vector<TurnedKeep::Span> rows;
            rows.reserve(static_cast<size_t>(job.m_To.y - job.m_From.y));
            for (int y = job.m_From.y; y < job.m_To.y; ++y) rows.push_back(RowSpan(job, y));
            return rows;
        };
        const TurnedKeep::Found found = m_Turned.Come(hash, m_LastOrder[order] >= 0, job.m_From.y, spans);
        job.m_Samples = found.m_Samples;
        job.m_Fills = found.m_Fills;
    }
}

void SoftwarePainter::Tile::Add(std::uint64_t hash, bool steady, bool deepens, unsigned index, const Kept& kept) {
    m_Hash = Fold(m_Hash, hash);
    ++m_Count;
    m_IsSteady = m_IsSteady && steady;
    if (m_IsSteady && deepens) m_Steady = {m_Hash, m_Count, index + 1};
    if (kept.m_Count == m_Count && kept.m_Hash == m_Hash) m_KeptEnd = index + 1;
}

void SoftwarePainter::Finish() {
    if (m_Ready) m_Ready();
    if (m_Jobs.empty()) return m_Changed.clear();
    const auto start = std::chrono::steady_clock::now();
    NarrowToInk();
    CompareMarks();
    KeepTurned();
    FindChanged();
    const bool keeps = std::ranges::any_of(m_Now, [](const Tile& tile) { return tile.m_Steady.m_End > 0; });
    if (keeps && !m_Beneath) m_Beneath = std::make_unique_for_overwrite<std::uint32_t[]>(Area(m_Surface.m_Size));
    PaintChanged();
    m_Turned.EndFrame();
    m_Jobs.clear();
    for (std::vector<unsigned>& jobs : m_RowJobs) jobs.clear();
    std::ranges::fill(m_Now, Tile{});
    m_LastMarks.swap(m_Marks);
    m_Marks.clear();
    m_LastPainting = std::chrono::steady_clock::now() - start;
}

void SoftwarePainter::PaintChanged() {
    double pixels = 0;
    for (const Rect& part : m_Changed) pixels += part.Size().x * part.Size().y;
    if (pixels == 0) return;
    const auto paint = [this](unsigned part) {
        thread_local Scratch scratch;
        PaintPart(m_Changed[part], scratch);
    };
    const auto parts = static_cast<unsigned>(m_Changed.size());
    const unsigned helpers = pixels * m_NanosecondsPerPixel < kAloneNanoseconds
                                 ? 0
                                 : std::min(static_cast<unsigned>(pixels / kPixelsPerHelper), parts - 1);
    const auto start = std::chrono::steady_clock::now();
    m_Crew->Run(parts, paint, helpers);
    // With helpers, the threads' time is about the painting's time for each of them.
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double seen = spent.count() * (1 + std::min(helpers, m_Crew->Size() - 1)) / pixels;
    m_NanosecondsPerPixel += (seen - m_NanosecondsPerPixel) * kLearning;
}

// The tiles keep the stamp's first bounds, which take in these: their pixels are all painted again in any case, as the
// image is new. The stamp covers the same pixels as if its ink had been known when it was asked for.
void SoftwarePainter::NarrowToInk() {
    for (Job& job : m_Jobs) {
        if (!job.m_ToScreen) continue;
        job.m_Source = job.m_Source.Intersection(job.m_Image->Inked());
        const Rect covered = job.m_ToScreen->Apply(job.m_Source);
        if (job.m_Source.IsEmpty()) {
            job.m_To = job.m_From;
            continue;
        }
        job.m_From = glm::max(job.m_From, Pixels(glm::ceil(covered.m_Min - 0.5f)));
        job.m_To = glm::min(job.m_To, Pixels(glm::ceil(covered.m_Max - 0.5f)));
    }
}

void SoftwarePainter::FindChanged() {
    m_Changed.clear();
    const Pixels tile{kTileWidth, kTileHeight};
    for (int y = 0; y < m_Tiles.y; ++y) {
        int joined = -2;
        for (int x = 0; x < m_Tiles.x; ++x) {
            const size_t index = static_cast<size_t>(y) * m_Tiles.x + x;
            const Tile& now = m_Now[index];
            if (!m_KeepsNothing && now.m_Hash == m_Painted[index]) continue;
            Rect area{Pixels(x, y) * tile, glm::min(Pixels(x + 1, y + 1) * tile, m_Surface.m_Size)};
            // A tile whose kept copy is made again is painted whole, as the copy is.
            const bool whole =
                m_KeepsNothing || m_Reordered || now.m_Moved.IsEmpty() || now.m_Steady.m_End > now.m_KeptEnd;
            if (!whole) area = area.Intersection(now.m_Moved);
            if (joined == x - 1 && area.m_Max.x - m_Changed.back().m_Min.x <= kMostPartWidth) {
                m_Changed.back() = m_Changed.back().Union(area);
            } else {
                m_Changed.push_back(area);
            }
            joined = x;
        }
    }
    for (size_t index = 0; index < m_Now.size(); ++index) m_Painted[index] = m_Now[index].m_Hash;
    m_KeepsNothing = false;
}

void SoftwarePainter::PaintPart(const Rect& part, Scratch& scratch) {
    const size_t wholeQuads = m_Surface.m_Size.x + 3;
    if (scratch.m_Taps.size() < wholeQuads) {
        scratch.m_Taps.resize(wholeQuads);
        for (auto* line : {&scratch.m_Upper, &scratch.m_Lower, &scratch.m_Line}) line->resize(wholeQuads);
    }
    // The part is a run of tiles along a row; neighbours whose layers agree are painted together.
    const Pixels first = Pixels(part.m_Min) / Pixels(kTileWidth, kTileHeight);
    const int end = (static_cast<int>(part.m_Max.x) + kTileWidth - 1) / kTileWidth;
    const size_t row = static_cast<size_t>(first.y) * m_Tiles.x;
    for (int x = first.x, next = x + 1; x < end; x = next++) {
        const Tile& tile = m_Now[row + x];
        while (next < end && m_Now[row + next].m_KeptEnd == tile.m_KeptEnd &&
               m_Now[row + next].m_Steady.m_End == tile.m_Steady.m_End) {
            ++next;
        }
        const Rect run{{std::max(static_cast<float>(x * kTileWidth), part.m_Min.x), part.m_Min.y},
                       {std::min(static_cast<float>(next * kTileWidth), part.m_Max.x), part.m_Max.y}};
        PaintLayers(run, row + x, row + next, scratch);
    }
}

// What lies beneath the stamps that moved is copied from the kept copy when it still holds those layers; otherwise it
// is painted, and kept for the next frames.
void SoftwarePainter::PaintLayers(const Rect& run, size_t firstTile, size_t endTile, Scratch& scratch) {
    const Tile& tile = m_Now[firstTile];
    const Surface beneath{m_Beneath.get(), m_Surface.m_Size, m_Surface.m_Size.x};
    unsigned start = 0;
    if (tile.m_KeptEnd > 0) {
        CopyPixels(beneath, m_Surface, run);
        start = tile.m_KeptEnd;
    }
    if (tile.m_Steady.m_End > start) {
        PaintJobs(run, start, tile.m_Steady.m_End, scratch);
        CopyPixels(m_Surface, beneath, run);
        for (size_t index = firstTile; index < endTile; ++index) {
            m_Kept[index] = {m_Now[index].m_Steady.m_Hash, m_Now[index].m_Steady.m_Count};
        }
        start = tile.m_Steady.m_End;
    }
    PaintJobs(run, start, static_cast<unsigned>(m_Jobs.size()), scratch);
}

void SoftwarePainter::PaintJobs(const Rect& part, unsigned first, unsigned end, Scratch& scratch) const {
    const Pixels low = part.m_Min;
    const Pixels high = part.m_Max;
    const std::vector<unsigned>& jobs = m_RowJobs[low.y / kTileHeight];
    for (auto index = std::ranges::lower_bound(jobs, first); index != jobs.end() && *index < end; ++index) {
        const Job& job = m_Jobs[*index];
        const Pixels from = glm::max(job.m_From, low);
        const Pixels to = glm::min(job.m_To, high);
        if (from.x < to.x && from.y < to.y) PaintRows(job, scratch, from, to);
    }
}

void SoftwarePainter::PaintRows(const Job& job, Scratch& scratch, Pixels from, Pixels to) const {
    if (!job.m_Image) return Fill(job, from, to);
    if (!IsUpright(job.m_ToImage)) return Turn(job, from, to);
    if (Copies(job.m_ToImage)) return Copy(job, from, to);
    Stretch(job, scratch, from, to);
}

void SoftwarePainter::Fill(const Job& job, Pixels from, Pixels to) const {
    for (int y = from.y; y < to.y; ++y) rows::Fill(m_Surface.Row(y) + from.x, job.m_Fill, to.x - from.x);
}

void SoftwarePainter::Copy(const Job& job, Pixels from, Pixels to) const {
    const Pixels shift = job.m_ToImage.m_Origin;
    if (job.m_Image->HasEvenRows()) {
        for (int y = from.y; y < to.y; ++y) {
            const std::uint32_t colour = job.m_Image->Row(y + shift.y)[from.x + shift.x];
            if (colour != 0) job.m_Brush.LayEven(m_Surface.Row(y) + from.x, colour, to.x - from.x);
        }
        return;
    }
    Fetch(*job.m_Image, from + shift, to + shift);
    for (int y = from.y; y < to.y; ++y) {
        job.m_Brush.Lay(m_Surface.Row(y) + from.x, job.m_Image->Row(y + shift.y) + from.x + shift.x, to.x - from.x);
    }
}

Tap SoftwarePainter::TapAt(float position, float from, float to) {
    const int last = static_cast<int>(std::ceil(to)) - 1;
    const float inside = std::max(std::floor(from), std::min(position - 0.5f, static_cast<float>(last)));
    const int fixed = static_cast<int>(std::floor(inside * 256 + 0.5f));
    return {fixed >> 8, std::min((fixed >> 8) + 1, last), static_cast<std::uint32_t>(fixed & 0xff)};
}

// Each row of the image is widened once, however many rows of the frame it is mixed into.
void SoftwarePainter::Stretch(const Job& job, Scratch& scratch, Pixels from, Pixels to) const {
    const int width = to.x - from.x;
    for (int x = 0; x < width + 3; ++x) {
        const float position = job.InImage(from.x + x, job.m_From.y).x;
        scratch.m_Taps[x] = TapAt(position, job.m_Source.m_Min.x, job.m_Source.m_Max.x);
    }
    const auto widen = [&](int y, std::uint32_t* line) {
        rows::Widen(job.m_Image->Row(y), scratch.m_Taps.data(), width, line);
    };
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = from.y; y < to.y; ++y) {
        const Tap tap = TapAt(job.InImage(0, y).y, job.m_Source.m_Min.y, job.m_Source.m_Max.y);
        if (lowerRow == tap.m_First) {
            std::swap(scratch.m_Upper, scratch.m_Lower);
            std::swap(upperRow, lowerRow);
        }
        if (std::exchange(upperRow, tap.m_First) != tap.m_First) widen(tap.m_First, scratch.m_Upper.data());
        const std::uint32_t* line = scratch.m_Upper.data();
        if (tap.m_Weight != 0) {
            if (std::exchange(lowerRow, tap.m_Second) != tap.m_Second) widen(tap.m_Second, scratch.m_Lower.data());
            rows::Mix(line, scratch.m_Lower.data(), tap.m_Weight, width, scratch.m_Line.data());
            line = scratch.m_Line.data();
        }
        job.m_Brush.Lay(m_Surface.Row(y) + from.x, line, width);
    }
}

// The picture's pixels that the frame's from `from` to before `to` may sample, and their neighbours.
Rect SoftwarePainter::Sampled(const Job& job, Pixels from, Pixels to) {
    Vec2 low = job.InImage(from.x, from.y);
    Vec2 high = low;
    for (const Pixels corner : {Pixels(to.x, from.y), Pixels(from.x, to.y), to}) {
        const Vec2 at = job.InImage(corner.x, corner.y);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return {glm::max(glm::floor(low) - 1.0f, job.m_Source.m_Min), glm::min(glm::ceil(high) + 1.0f, job.m_Source.m_Max)};
}

// Narrowed over the whole stamp's width, so that a part of it covers the same pixels as the whole does.
TurnedKeep::Span SoftwarePainter::RowSpan(const Job& job, int y) {
    const Vec2 step = job.m_ToImage.m_X;
    const Vec2 start = job.InImage(job.m_From.x, y);
    float first = 0;
    float last = static_cast<float>(job.Width() - 1);
    Narrow(first, last, start.x, step.x, job.m_Source.m_Min.x, job.m_Source.m_Max.x);
    Narrow(first, last, start.y, step.y, job.m_Source.m_Min.y, job.m_Source.m_Max.y);
    first = std::ceil(first);
    if (first > last) return {};
    const int wholeFirst = job.m_From.x + static_cast<int>(first);
    return {wholeFirst, wholeFirst + static_cast<int>(last - first) + 1};
}

void SoftwarePainter::Turn(const Job& job, Pixels from, Pixels to) const {
    TurnedKeep::Samples* const samples = job.m_Samples;
    if (samples && !job.m_Fills) return LayKept(job, from, to);
    constexpr float kFixedOne = 1 << 16;
    const Rect sampled = Sampled(job, from, to);
    Fetch(*job.m_Image, Pixels(sampled.m_Min), Pixels(sampled.m_Max));
    const Pixels fixedStep = glm::round(glm::clamp(job.m_ToImage.m_X, -1000.0f, 1000.0f) * kFixedOne);
    int kept = 0;
    for (int y = from.y; y < to.y; ++y) {
        const auto [column, end] = (samples ? samples->SpanOf(y) : RowSpan(job, y)).Within(from.x, to.x);
        if (column >= end) continue;
        // Counted from the frame's left edge, so that the samples do not move with the part of the image stamped.
        const glm::dvec2 fixed = glm::dvec2(job.InImage(0, y) - 0.5f) * double{kFixedOne};
        const glm::i64vec2 edge(Rounded(fixed.x), Rounded(fixed.y));
        const Pixels at(edge + glm::i64vec2(fixedStep) * std::int64_t{column});
        std::uint32_t* const keep = samples ? samples->Row(y) + column : nullptr;
        job.m_Brush.LayTurned({.m_Ground = m_Surface.Row(y) + column,
                               .m_Image = job.m_Image,
                               .m_At = at,
                               .m_Step = fixedStep,
                               .m_Count = end - column,
                               .m_Keep = keep});
        kept += end - column;
    }
    if (samples) samples->Count(kept);
}

void SoftwarePainter::LayKept(const Job& job, Pixels from, Pixels to) const {
    for (int y = from.y; y < to.y; ++y) {
        const auto [column, end] = job.m_Samples->SpanOf(y).Within(from.x, to.x);
        if (column < end) job.m_Brush.Lay(m_Surface.Row(y) + column, job.m_Samples->Row(y) + column, end - column);
    }
}

}  // namespace crownlane
