#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace crownlane {

/// The samples of turned stamps that come back, so that they are laid again instead of turned again. A figure that
/// stands and breathes takes the same few poses over and over, as it is drawn on the game's beat of frames, and laying
/// kept samples costs a fraction of turning its pictures anew. A stamp's samples are kept when it comes a second time,
/// and forgotten when it has not come for a while.
class TurnedKeep {
public:
    /// Of a row of the frame, the columns from `m_First` to before `m_End`.
    struct Span {
        int m_First = 0;
        int m_End = 0;

        int Width() const { return m_End > m_First ? m_End - m_First : 0; }
        /// The part of it from `first` to before `end`.
        Span Within(int first, int end) const { return {std::max(m_First, first), std::min(m_End, end)}; }
        static size_t SamplesIn(const std::vector<Span>& spans);
    };

    /// One stamp's samples in the frame's rows from `top` on, each row only within its span.
    class Samples {
    public:
        Samples(int top, std::vector<Span> spans);

        Span SpanOf(int y) const { return m_Spans[static_cast<size_t>(y - m_Top)]; }
        /// Where the sample for the frame's pixel (x, y) is kept: at `Row(y) + x`, for x within the row's span.
        std::uint32_t* Row(int y) const {
            const auto row = static_cast<size_t>(y - m_Top);
            return m_Pixels.get() + m_Starts[row] - m_Spans[row].m_First;
        }
        /// Notes that so many of its samples have been stored, on any thread; it is whole once all have.
        void Count(int samples) { m_Stored.fetch_add(static_cast<size_t>(samples), std::memory_order_relaxed); }
        bool IsWhole() const { return m_Stored.load(std::memory_order_relaxed) == m_Size; }
        size_t Bytes() const { return BytesFor(m_Size, m_Spans.size()); }
        static size_t BytesFor(size_t samples, size_t rows) {
            return samples * sizeof(std::uint32_t) + rows * (sizeof(Span) + sizeof(size_t));
        }
        /// The same samples, each row narrowed to where they are not clear.
        std::unique_ptr<Samples> Inked() const;

    private:
        int m_Top;
        std::vector<Span> m_Spans;
        /// Of each row, where its samples begin.
        std::vector<size_t> m_Starts;
        size_t m_Size = 0;
        std::unique_ptr<std::uint32_t[]> m_Pixels;
        std::atomic<size_t> m_Stored = 0;
    };

    /// What is kept of a stamp in this frame: its samples, to lay, or room for them, to fill as it is painted.
    struct Found {
        Samples* m_Samples = nullptr;
        bool m_Fills = false;
    };

    explicit TurnedKeep(size_t mostBytes) : m_MostBytes(mostBytes) {}

    /// Notes that the stamp comes in this frame, and gives its samples when they were kept whole. A stamp that came
    /// in an earlier frame, was not in the last one and so is painted whole in this one, is given room for its
    /// samples, spread over the `spans` of its rows from `top` on, while the room lasts.
    Found Come(std::uint64_t stamp, bool wasInLastFrame, int top, const std::function<std::vector<Span>()>& spans);
    /// Keeps what was stored whole in this frame, and drops the rest.
    void EndFrame();
    size_t Bytes() const { return m_Bytes; }

private:
    struct Stamp {
        std::int64_t m_LastFrame = 0;
        std::unique_ptr<Samples> m_Samples;
    };

    void Forget();

    std::unordered_map<std::uint64_t, Stamp> m_Stamps;
    std::vector<Stamp*> m_Started;
    std::int64_t m_Frame = 1;
    size_t m_Bytes = 0;
    size_t m_MostBytes;
};

}  // namespace crownlane
