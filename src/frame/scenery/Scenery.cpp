/*
 * Three motions, each written straight to its node: a vertical drift within a band, an endless
 * sideways scroll and a spin.
 */
#include "frame/scenery/Scenery.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

void CloudSlot::AddFloorMovement(float movement) {
    constexpr float kLowest = -200;
    constexpr float kHighest = 1200;
    const float y = GetNode().Position().y + m_fCloudDepth * movement;
    GetNode().SetY(y > kHighest ? kLowest : y < kLowest ? kHighest : y);
}

void ScrollingUVs::Update() {
    Offset += DeltaTime() * ScrollSpeed;
    const float pictureWidth = Widget::Of(GetNode())->Size().x / 2;
    // Only the fraction of Offset counts: 0 gives +0.5 picture and 0.75 gives -0.25. Through
    // floor, negative speeds stay in the same range.
    GetNode().SetX((0.5f - (Offset - std::floor(Offset))) * pictureWidth);
}

void RotTest::Update() {
    fRot += m_fSpeed * DeltaTime();
    GetNode().SetRotation(fRot * 180 / std::numbers::pi_v<float>);
}

}  // namespace crownlane
