/*
 * Decides which stamps get room for their samples, and trims, counts and drops those samples as
 * frames pass. Come hands out room that the painting fills and counts; EndFrame then swaps each
 * whole set for a narrowed copy and frees the others. The byte total follows each of these steps,
 * since Come measures new room against it.
 */
#include "platform/draw/TurnedKeep.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <utility>

namespace crownlane {
namespace {

/// A stamp that has not come for this many frames is forgotten: a figure's longest loop takes under four seconds.
constexpr std::int64_t kForgetFrames = 150;
// A stamp past its limit may thus stay up to 59 frames longer.
constexpr std::int64_t kFramesBetweenForgetting = 60;

}  // namespace

size_t TurnedKeep::Span::SamplesIn(const std::vector<Span>& spans) {
    size_t samples = 0;
    for (const Span& span : spans) samples += static_cast<size_t>(span.Width());
    return samples;
}

TurnedKeep::Samples::Samples(int top, std::vector<Span> spans)
    : m_Top(top), m_Spans(std::move(spans)), m_Size(Span::SamplesIn(m_Spans)) {
    m_Starts.reserve(m_Spans.size());
    size_t start = 0;
    for (const Span& span : m_Spans) {
        // Rows lie end to end: spans 5 to 8, empty and 2 to 4 start at 0, 3 and 3, and take 5
        // samples.
        m_Starts.push_back(start);
        start += static_cast<size_t>(span.Width());
    }
    // The samples start out unset, so they may be read only once all are stored.
    m_Pixels = std::make_unique_for_overwrite<std::uint32_t[]>(m_Size);
}

std::unique_ptr<TurnedKeep::Samples> TurnedKeep::Samples::Inked() const {
    std::vector<Span> spans;
    spans.reserve(m_Spans.size());
    for (int y = m_Top; y < m_Top + static_cast<int>(m_Spans.size()); ++y) {
        const Span span = SpanOf(y);
        const std::uint32_t* row = Row(y);
        // Only the ends are trimmed: a row from 10 to 20 with ink at 12 and 15 becomes 12 to 16,
        // with the clear samples between kept.
        Span inked{span.m_First, span.m_End};
        while (inked.m_First < inked.m_End && row[inked.m_First] == 0) ++inked.m_First;
        while (inked.m_End > inked.m_First && row[inked.m_End - 1] == 0) --inked.m_End;
        spans.push_back(inked.Width() > 0 ? inked : Span{});
    }
    auto inked = std::make_unique<Samples>(m_Top, std::move(spans));
    for (int y = m_Top; y < m_Top + static_cast<int>(m_Spans.size()); ++y) {
        const Span span = inked->SpanOf(y);
        std::copy(Row(y) + span.m_First, Row(y) + span.m_End, inked->Row(y) + span.m_First);
    }
    // The copy is filled here without Count, so it has to be marked whole by hand.
    inked->m_Stored = inked->m_Size;
    return inked;
}

TurnedKeep::Found TurnedKeep::Come(std::uint64_t stamp, bool wasInLastFrame, int top,
                                   const std::function<std::vector<Span>()>& spans) {
    const auto [found, isNew] = m_Stamps.try_emplace(stamp);
    Stamp& kept = found->second;
    // A stamp asked for twice in one frame has not come back; this must be read before the frame
    // is noted below.
    const bool cameBefore = !isNew && kept.m_LastFrame < m_Frame;
    kept.m_LastFrame = m_Frame;
    // Samples still being filled are not given out a second time, neither to lay nor to fill.
    if (kept.m_Samples) return {kept.m_Samples->IsWhole() ? kept.m_Samples.get() : nullptr, false};
    if (!cameBefore || wasInLastFrame) return {};
    std::vector<Span> rows = spans();
    if (m_Bytes + Samples::BytesFor(Span::SamplesIn(rows), rows.size()) > m_MostBytes) return {};
    kept.m_Samples = std::make_unique<Samples>(top, std::move(rows));
    m_Bytes += kept.m_Samples->Bytes();
    // The pointer outlasts growth of the map, which leaves its entries in place; entries are
    // erased only after this list is cleared.
    m_Started.push_back(&kept);
    return {kept.m_Samples.get(), true};
}

// Samples that some part of the frame did not paint are not whole, and go.
void TurnedKeep::EndFrame() {
    for (Stamp* started : m_Started) {
        m_Bytes -= started->m_Samples->Bytes();
        if (started->m_Samples->IsWhole()) {
            started->m_Samples = started->m_Samples->Inked();
            m_Bytes += started->m_Samples->Bytes();
        } else {
            started->m_Samples.reset();
        }
    }
    m_Started.clear();
    if (++m_Frame % kFramesBetweenForgetting == 0) Forget();
}

// The samples are many small blocks, which the allocator would otherwise keep for itself once they are freed.
void TurnedKeep::Forget() {
    const size_t before = m_Bytes;
    std::erase_if(m_Stamps, [this](const auto& entry) {
        const Stamp& stamp = entry.second;
        // At frame 300, a stamp last seen in frame 150 stays and one from 149 goes.
        if (stamp.m_LastFrame >= m_Frame - kForgetFrames) return false;
        if (stamp.m_Samples) m_Bytes -= stamp.m_Samples->Bytes();
        return true;
    });
#if defined(__GLIBC__)
    if (m_Bytes < before) malloc_trim(0);
#endif
}

}  // namespace crownlane
