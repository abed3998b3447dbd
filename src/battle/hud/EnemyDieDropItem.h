#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Sprite;

enum class DropItemType { GOLD, ITEM, FARM };

/// An icon that jumps out, bounces, rests, and then flies into a bag. It is for show: it credits nothing.
class EnemyDieDropItem final : public Component {
public:
    /// `bag` gives the place to fly to, in the icon's world space.
    explicit EnemyDieDropItem(std::function<Vec2()> bag) : m_Bag(std::move(bag)) {}

    /// `value` is a material's index; gold needs none.
    void SetDropItem(DropItemType type, int value, Vec2 position);
    void Disable();

    bool m_Enable = false;

private:
    void Awake() override;
    void Update() override;
    void Bounce();
    void FlyToBag();

    std::function<Vec2()> m_Bag;
    Sprite* m_DropItemSprite = nullptr;
    DropItemType m_DropItemType = DropItemType::ITEM;
    /// The first push, which dies away, and the speed that it adds up to.
    Vec2 m_vUpForce{0};
    Vec2 m_vTotalForce{0};
    float m_LifeTime = 0;
    bool m_CoinMove = false;
    bool m_GroundHit = false;
};

}  // namespace crownlane
