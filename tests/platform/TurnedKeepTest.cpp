/*
 * Drives a store of painted samples through the frames of its life: a stamp is first noticed,
 * later given room to fill, and then handed back filled. EndFrame separates the steps, and whether
 * samples survive it depends on the number reported through Count. The helpers use one fixed shape
 * of three rows, so the expected spans and sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/draw/TurnedKeep.h"

namespace crownlane {
namespace {

using Span = TurnedKeep::Span;

/// Three rows from the frame's row 5: four samples, none, and two.
std::vector<Span> Rows() { return {{10, 14}, {}, {11, 13}}; }

TurnedKeep::Found Come(TurnedKeep& keep, std::uint64_t stamp, bool wasInLastFrame = false) {
    return keep.Come(stamp, wasInLastFrame, 5, Rows);
}

/// Stores samples in every place of the rows, clear at the ends of the first.
void Fill(TurnedKeep::Samples& samples) {
    // Row 5 covers places 10 to 13, and its first and last samples are clear. The row pointer is
    // indexed by the frame's own x, hence the offset of 10.
    const std::uint32_t first[] = {0, 0xff000001, 0xff000002, 0};
    std::copy(std::begin(first), std::end(first), samples.Row(5) + 10);
    samples.Row(7)[11] = 0x80000003;
    samples.Row(7)[12] = 0x80000004;
    // Four samples in row 5 and two in row 7 make the shape whole.
    samples.Count(6);
}

TEST(TurnedKeepTest, KeepsAStampThatComesBackOnceItsSamplesAreWholeNarrowedToTheirInk) {
    TurnedKeep keep(1 << 20);
    EXPECT_EQ(Come(keep, 1).m_Samples, nullptr) << "the first time";
    keep.EndFrame();
    // A second coming gives no room either while the stamp was in the last frame, since a partial
    // paint could not fill it.
    EXPECT_EQ(Come(keep, 1, true).m_Samples, nullptr) << "painted only where the frame changed";
    keep.EndFrame();
    const TurnedKeep::Found room = Come(keep, 1);
    ASSERT_NE(room.m_Samples, nullptr);
    EXPECT_TRUE(room.m_Fills);
    Fill(*room.m_Samples);
    keep.EndFrame();

    const TurnedKeep::Found kept = Come(keep, 1, true);
    ASSERT_NE(kept.m_Samples, nullptr);
    EXPECT_FALSE(kept.m_Fills);
    // The span 10 to 14 has shrunk to 11 to 13, the end being exclusive; the samples keep their x,
    // so place 12 still holds the second colour.
    EXPECT_EQ(kept.m_Samples->SpanOf(5).m_First, 11);
    EXPECT_EQ(kept.m_Samples->SpanOf(5).m_End, 13);
    EXPECT_EQ(kept.m_Samples->SpanOf(6).Width(), 0);
    EXPECT_EQ(kept.m_Samples->Row(5)[12], 0xff000002);
    EXPECT_EQ(kept.m_Samples->Row(7)[11], 0x80000003);
    EXPECT_EQ(keep.Bytes(), kept.m_Samples->Bytes());
}

TEST(TurnedKeepTest, DropsSamplesNotWhollyStoredAndKeepsNoMoreThanItsRoomOrWhatStaysAway) {
    TurnedKeep keep(1 << 20);
    Come(keep, 2);
    keep.EndFrame();
    // Three of six samples are reported, so the end of the frame drops them, but the stamp stays
    // known and gets room at once.
    Come(keep, 2).m_Samples->Count(3);
    keep.EndFrame();
    EXPECT_EQ(keep.Bytes(), 0);
    EXPECT_TRUE(Come(keep, 2).m_Fills) << "room again";

    // One byte less than six samples in three rows take.
    TurnedKeep small(TurnedKeep::Samples::BytesFor(6, 3) - 1);
    Come(small, 3);
    small.EndFrame();
    EXPECT_EQ(Come(small, 3).m_Samples, nullptr);

    TurnedKeep forgetful(1 << 20);
    Come(forgetful, 4);
    forgetful.EndFrame();
    Fill(*Come(forgetful, 4).m_Samples);
    // After 300 frames away both the samples and the memory of the stamp are gone.
    for (int frame = 0; frame < 300; ++frame) forgetful.EndFrame();
    EXPECT_EQ(forgetful.Bytes(), 0);
    EXPECT_EQ(Come(forgetful, 4).m_Samples, nullptr) << "as if for the first time";
}

}  // namespace
}  // namespace crownlane
