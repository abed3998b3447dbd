/*
 * Moves a loot icon through its short life: a jump with bounces, then a flight to the bag.
 * SetDropItem places the component's node at the drop, while Bounce and the tween move only the
 * child that carries the sprite. After three seconds FlyToBag takes over, and its end calls
 * Disable, which frees the icon for reuse.
 */
#include "battle/hud/EnemyDieDropItem.h"

#include "base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr float kRestSeconds = 3;
constexpr float kFlightSeconds = 0.5f;
// Per second: with frames of 0.02 seconds a push loses 2 in each, so one of 12 is gone after six
// frames.
constexpr float kPushDecay = 100;
constexpr float kGround = -10;
constexpr Vec2 kGravity{0, -1};
constexpr float kIconSize = 56;

}  // namespace

void EnemyDieDropItem::Awake() {
    m_DropItemSprite = &GetNode().AddChild("Icon").Add<Sprite>();
    m_DropItemSprite->SetSize(Vec2(kIconSize));
    m_DropItemSprite->SetChecked(false);
}

void EnemyDieDropItem::SetDropItem(DropItemType type, int value, Vec2 position) {
    m_Enable = true;
    m_CoinMove = m_GroundHit = false;
    m_DropItemType = type;
    m_LifeTime = kRestSeconds;
    m_vTotalForce = {0, 0};
    const bool isFarm = type == DropItemType::FARM;
    m_vUpForce.x = isFarm ? GetRandom().Range(-7.3f, 7.3f) : GetRandom().Range(3.2f, 10.3f);
    m_vUpForce.y = isFarm ? GetRandom().Range(12.0f, 13.0f) : GetRandom().Range(10.2f, 14.3f);
    if (type == DropItemType::GOLD) {
        m_DropItemSprite->SetSprite("item_44");
    } else if (const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(value)) {
        m_DropItemSprite->SetSprite(item->m_ItemImageFileName);
    }
    GetNode().SetWorldPosition(position);
    m_DropItemSprite->GetNode().SetPosition({0, 0});
    SetActive(true);
}

void EnemyDieDropItem::Disable() {
    m_Enable = false;
    // A flight cut short must not go on moving the icon, or disable it, after it is handed out
    // again.
    Tween::StopAll(m_DropItemSprite->GetNode());
    SetActive(false);
}

void EnemyDieDropItem::Update() {
    if (m_CoinMove) return;
    (m_LifeTime -= DeltaTime()) < 0 ? FlyToBag() : Bounce();
}

void EnemyDieDropItem::Bounce() {
    const float decay = kPushDecay * DeltaTime();
    m_vUpForce.y = std::max(m_vUpForce.y - decay, 0.0f);
    // Farm drops are pushed to either side, and a clamp at 0 would wipe out a push to the left, so
    // theirs is halved instead.
    m_vUpForce.x = m_DropItemType == DropItemType::FARM ? m_vUpForce.x / 2 : std::max(m_vUpForce.x - decay, 0.0f);

    const float frames = DeltaTime() * kFramesPerSecond;
    Node& icon = m_DropItemSprite->GetNode();
    m_vTotalForce += (m_vUpForce + kGravity) * frames;
    const float nextHeight = icon.Position().y + m_vTotalForce.y * frames;
    if (nextHeight < kGround) {
        m_GroundHit = true;
        // Turns the fall into a rise at half the speed: -8 becomes 4.
        m_vTotalForce.y *= -0.5f;
    }
    if (m_GroundHit) m_vTotalForce.x = 0;
    // The icon holds still in a frame that would leave it almost without speed or within 1 of the
    // ground, such as at -10.5.
    if (std::abs(m_vTotalForce.y) > 0.1f && std::abs(nextHeight - kGround) > 1) {
        icon.SetPosition(icon.Position() + m_vTotalForce * frames);
    }
}

void EnemyDieDropItem::FlyToBag() {
    m_CoinMove = true;
    // The target is converted into the parent node's space, because the tween moves a child of it.
    Tween::MoveTo(m_DropItemSprite->GetNode(), GetNode().WorldTransform().Inverse().Apply(m_Bag()),
                  {.m_Time = kFlightSeconds, .m_Ease = Ease::InQuart, .m_OnComplete = [this] { Disable(); }});
}

}  // namespace crownlane
