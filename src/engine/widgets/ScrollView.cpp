/*
 * Holds an offset from 0 to m_Range on each axis and shifts the content by it. The layout sets the
 * range in Scrolled(), while drags, the wheel, Reveal() and gliding all move the offset through
 * ScrollBy(), which clamps to the range of the latest layout. During a press Update() turns the
 * dragged distance into a velocity, and after the release it spends that velocity as a glide that
 * dies away.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace crownlane {
namespace {

constexpr float kUnitsPerNotch = 90;
/// The share of a fling's speed that is left after a second.
constexpr float kSpeedKept = 0.03f;
constexpr float kRestingSpeed = 10;
constexpr float kGlidingSpeed = 200;
/// Keeps the content off the rim of a background.
constexpr float kRim = 4;
constexpr float kThumbWidth = 8;
constexpr float kShortestThumb = 36;

float Speed(Vec2 velocity) { return std::hypot(velocity.x, velocity.y); }

}  // namespace

void ScrollView::SetDirection(Direction direction) {
    m_Direction = direction;
    GetBox().m_Flow = !Scrolls(kHorizontal) ? Flow::Column : !Scrolls(kVertical) ? Flow::Row : Flow::Stack;
    // Content begins at the edge along an axis that scrolls, and is centred along one that does
    // not.
    GetBox().m_Align = {Scrolls(kHorizontal) ? 0 : 0.5f, Scrolls(kVertical) ? 0 : 0.5f};
}

bool ScrollView::Scrolls(Axis axis) const {
    return m_Direction != (axis == kHorizontal ? Direction::Vertical : Direction::Horizontal);
}

void ScrollView::SetOffset(Vec2 offset) {
    m_Offset = offset;
    m_Velocity = Vec2(0);
}

void ScrollView::ScrollBy(Vec2 distance) {
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float wanted = m_Offset[axis] + distance[axis];
        m_Offset[axis] = std::clamp(wanted, 0.0f, m_Range[axis]);
        // Running into an end stops only this axis, so a diagonal glide carries on along the
        // other.
        if (m_Offset[axis] != wanted) m_Velocity[axis] = 0;
    }
}

void ScrollView::Reveal(Widget& widget) {
    // The transforms and the range used below must be those of the present layout.
    LayOut();
    const Affine toOwn = GetNode().WorldTransform().Inverse() * widget.GetNode().WorldTransform();
    const Rect target = toOwn.Apply(widget.Bounds());
    const Rect view = ContentBounds();
    const Vec2 before = target.m_Min - view.m_Min;
    const Vec2 after = target.m_Max - view.m_Max;
    m_Velocity = Vec2(0);
    // Moves by the smaller distance that suffices: in a view from 0 to 100, a target from 120 to
    // 150 scrolls by 50, and one already inside by 0. A target larger than the view shows its left
    // or top edge. The vertical sign flips because offsets grow downwards and y grows upwards.
    ScrollBy({std::min(before.x, std::max(after.x, 0.0f)), -std::max(after.y, std::min(before.y, 0.0f))});
}

Need ScrollView::MeasureContent(Axis axis) {
    const Need content = Widget::MeasureContent(axis);
    // A scrolling axis can be squeezed to nothing, as the content moves past the box instead of
    // needing room.
    return {content.m_Natural, Scrolls(axis) ? 0 : content.m_Least};
}

Span ScrollView::Scrolled(Axis axis, Span room, float contentLength) {
    // Content of 500 in a room of 200 gives a range of 300; at an offset of 120 the span starts
    // 120 earlier and is 500 long. Content that fits gets the room unchanged.
    m_Range[axis] = Scrolls(axis) ? std::max(0.0f, contentLength - room.m_Length) : 0;
    m_Offset[axis] = std::clamp(m_Offset[axis], 0.0f, m_Range[axis]);
    return {room.m_Start - m_Offset[axis], room.m_Length + m_Range[axis]};
}

void ScrollView::ArrangeContent(Axis axis, Span room) {
    Widget::ArrangeContent(axis, Scrolled(axis, room, Widget::MeasureContent(axis).m_Natural));
}

bool ScrollView::WantsDrag(Vec2 moved) const {
    return Scrolls(std::abs(moved.x) > std::abs(moved.y) ? kHorizontal : kVertical);
}

bool ScrollView::IsGliding() const { return Speed(m_Velocity) > kGlidingSpeed; }

void ScrollView::OnPointerDown(const Pointer&) {
    m_IsHeld = true;
    m_Velocity = m_DraggedThisFrame = Vec2(0);
}

void ScrollView::OnPointerMove(const Pointer& pointer) {
    // The content follows the pointer, so a move to the left or upwards raises the offset.
    const Vec2 distance(-pointer.m_Delta.x, pointer.m_Delta.y);
    m_DraggedThisFrame += distance;
    ScrollBy(distance);
}

bool ScrollView::OnWheel(const Pointer&, float notches) {
    const Axis axis = Scrolls(kVertical) ? kVertical : kHorizontal;
    Vec2 distance(0);
    distance[axis] = -notches * kUnitsPerNotch;
    m_Velocity = Vec2(0);
    ScrollBy(distance);
    // Tells whether there is anything to scroll, so it stays true at either end of the range.
    return m_Range[axis] > 0;
}

void ScrollView::Update() {
    const float seconds = GetTime().m_RealDelta;
    if (seconds <= 0) return;
    if (m_IsHeld) {
        // Averages with the previous velocity to smooth out uneven frames. A pointer held still
        // halves it each frame, so a pause before the release leaves little or no fling.
        m_Velocity = (m_Velocity + std::exchange(m_DraggedThisFrame, Vec2(0)) / seconds) / 2.0f;
    } else if (Speed(m_Velocity) > kRestingSpeed) {
        ScrollBy(m_Velocity * seconds);
        // The power makes the slowdown independent of the frame rate: two frames of half a second
        // leave the same share as one of a full second.
        m_Velocity *= std::pow(kSpeedKept, seconds);
    }
}

std::optional<Rect> ScrollView::Clip() const {
    return Background().IsEmpty() ? Bounds() : Shrunk(Bounds(), {kRim, kRim, kRim, kRim});
}

void ScrollView::DrawOver(const DrawContext& context) {
    const Rect track = Shrunk(Bounds(), {kRim, kRim, kRim, kRim});
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (m_Range[axis] < 1) continue;
        const float room = track.Size()[axis];
        // The thumb's share of the track is the view's share of the content: a track of 200 with a
        // range of 300 gives 80, and an offset of 150 puts it at 60, midway along the remaining
        // 120.
        const float length = std::max(kShortestThumb, room * room / (room + m_Range[axis]));
        const float start = (room - length) * m_Offset[axis] / m_Range[axis];
        const float end = room - length - start;
        const Vec2 aside = track.Size() - kThumbWidth;
        const Insets insets = axis == kVertical ? Insets{aside.x, start, 0, end} : Insets{start, aside.y, end, 0};
        m_Thumb.Draw(context, Shrunk(track, insets), kWhite);
    }
}

}  // namespace crownlane
