#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw/PaintCrew.h"
#include "platform/draw/Painter.h"
#include "platform/draw/TurnedKeep.h"
#include "platform/draw/lanes/Lanes.h"

namespace crownlane {

/// Paints with the processor. SDL's own software renderer takes several frames' time to turn the parts of one battle's
/// figures, and knows no premultiplied pixels.
///
/// Stamps are kept until the frame is read, and then painted by several threads at once, each in its own strip of
/// rows and with all the stamps that reach it. A tile of the frame whose stamps are the same as when it was last
/// painted keeps its pixels, so a screen on which little moves costs little; and a turned stamp that comes back, as a
/// breathing figure's parts do, is laid from the samples kept from an earlier frame.
class SoftwarePainter final : public Painter {
public:
    static constexpr int kTileWidth = 64;
    static constexpr int kTileHeight = 32;
    /// What a tile's stamps come to when it has none.
    static constexpr std::uint64_t kNoStamps = 0x6a09e667f3bcc908;

    explicit SoftwarePainter(std::shared_ptr<PaintCrew> crew = PaintCrew::Shared());
    ~SoftwarePainter() override;
    SoftwarePainter(const SoftwarePainter&) = delete;
    SoftwarePainter& operator=(const SoftwarePainter&) = delete;

    /// The pixels must stay in place while they are painted on, and nobody else may change them; another place or
    /// size than the last repaints the whole frame.
    void SetSurface(const Surface& surface);
    /// The next painting repaints the whole frame, as when the pixels were changed by someone else.
    void ForgetPainted() { m_KeepsNothing = true; }

    void Clear(Color color) override;
    void SetClip(const Rect& pixels) override { m_Clip = pixels; }
    void Paint(const Stamp& stamp) override;
    bool PaintsLater(std::function<void()> ready) override {
        m_Ready = std::move(ready);
        return true;
    }
    void Finish() override;
    Surface Frame() override {
        Finish();
        return m_Surface;
    }
    Pixels Size() const override { return m_Surface.m_Size; }
    std::chrono::nanoseconds LastPainting() const override { return m_LastPainting; }
    /// The tiles that the last painting changed, joined along their rows into runs of up to eight; empty when it
    /// changed nothing.
    const std::vector<Rect>& Changed() const { return m_Changed; }
    /// What the samples kept of turned stamps that come back take.
    size_t KeptTurnedBytes() const { return m_Turned.Bytes(); }

private:
    struct Job;
    /// What painting one part of the frame needs for itself.
    struct Scratch {
        std::vector<Tap> m_Taps;
        std::vector<std::uint32_t> m_Upper;
        std::vector<std::uint32_t> m_Lower;
        std::vector<std::uint32_t> m_Line;
    };

    /// The first stamps of a tile, all pictures and all as they were in the last frame, and what they come to.
    struct Layers {
        std::uint64_t m_Hash = kNoStamps;
        int m_Count = 0;
        /// The job after them.
        unsigned m_End = 0;
    };
    /// What the kept copy of the frame holds of a tile: the tile's first stamps, which come to `m_Hash`.
    struct Kept {
        std::uint64_t m_Hash = kNoStamps;
        int m_Count = 0;
    };
    /// What a tile's stamps come to, as they are asked for.
    struct Tile {
        std::uint64_t m_Hash = kNoStamps;
        int m_Count = 0;
        bool m_IsSteady = true;
        Layers m_Steady;
        /// The job after those that the kept copy holds of this tile; 0 when it holds none of this frame's.
        unsigned m_KeptEnd = 0;
        /// What the stamps that came or went since the last frame cover of it; elsewhere its pixels stay as they were.
        Rect m_Moved;

        /// Adds a stamp that was in the last frame or not, and that may or may not join the steady layers.
        void Add(std::uint64_t hash, bool steady, bool deepens, unsigned index, const Kept& kept);
    };

    /// A stamp as it was asked for: what it comes to, its place in the frame's order, and the pixels that it covers.
    struct Mark {
        std::uint64_t m_Hash;
        unsigned m_Order;
        Rect m_Covers;
    };

    static Tap TapAt(float position, float from, float to);
    void Move(const Rect& covers);
    void CompareMarks();
    /// Finds the kept samples of the turned stamps that came back, and makes room for those of the ones to keep.
    void KeepTurned();
    void Keep(Job job, std::uint64_t hash);
    void FindChanged();
    void NarrowToInk();
    /// Paints the changed tiles, alone or with helpers, and learns what a pixel cost.
    void PaintChanged();
    void PaintPart(const Rect& part, Scratch& scratch);
    void PaintLayers(const Rect& run, size_t firstTile, size_t endTile, Scratch& scratch);
    void PaintJobs(const Rect& part, unsigned first, unsigned end, Scratch& scratch) const;
    void PaintRows(const Job& job, Scratch& scratch, Pixels from, Pixels to) const;
    void Fill(const Job& job, Pixels from, Pixels to) const;
    void Copy(const Job& job, Pixels from, Pixels to) const;
    void Stretch(const Job& job, Scratch& scratch, Pixels from, Pixels to) const;
    static Rect Sampled(const Job& job, Pixels from, Pixels to);
    static TurnedKeep::Span RowSpan(const Job& job, int y);
    void Turn(const Job& job, Pixels from, Pixels to) const;
    void LayKept(const Job& job, Pixels from, Pixels to) const;

    Surface m_Surface;
    Rect m_Clip;
    std::shared_ptr<PaintCrew> m_Crew;
    std::function<void()> m_Ready;
    std::vector<Scratch> m_Scratch;
    std::vector<Job> m_Jobs;
    Pixels m_Tiles{0};
    /// Of each tile, what its stamps come to now, and what they came to when it was last painted.
    std::vector<Tile> m_Now;
    std::vector<std::uint64_t> m_Painted;
    /// Of each row of tiles, the jobs that reach it, in order.
    std::vector<std::vector<unsigned>> m_RowJobs;
    /// A copy of the frame that holds, in each tile, the layers beneath what moves, and what those are.
    std::unique_ptr<std::uint32_t[]> m_Beneath;
    bool m_KeepsLayers = false;
    std::vector<Kept> m_Kept;
    /// This frame's stamps, and the last frame's, sorted by what they come to.
    std::vector<Mark> m_Marks;
    std::vector<Mark> m_LastMarks;
    /// Whether the stamps that stayed were asked for in another order, or could not be told apart, so that a changed
    /// tile is painted again whole.
    bool m_Reordered = false;
    /// Of each stamp of this frame, its place in the last frame's order; -1 when it is new.
    std::vector<int> m_LastOrder;
    bool m_KeepsNothing = true;
    TurnedKeep m_Turned;
    std::vector<Rect> m_Changed;
    std::chrono::nanoseconds m_LastPainting{0};
    /// What painting a changed pixel has lately cost, in the time of all the threads that painted.
    double m_NanosecondsPerPixel;
};

}  // namespace crownlane
