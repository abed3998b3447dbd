#include <cmath>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "frame/Main.h"

namespace crownlane {
namespace {

constexpr float kLaneStart = -450;
constexpr float kLaneEnd = 8700;
constexpr float kInfinityLaneEnd = 199000;
constexpr float kPetHeight = 250;
/// A unit that stands sets off only when it is well out of place, and then goes nearly all the way.
constexpr float kSetOffDistance = 50;
constexpr float kArrivedDistance = 10;
/// One that follows another stops and starts all the time, and its legs should not.
constexpr float kRunOnSeconds = 0.2f;

float FormationOffset(ArmyType armyType, bool isAlly) {
    switch (armyType) {
        using enum ArmyType;
        case Archer: return -289;
        case Magician: return -200;
        case Healer: return isAlly ? -372 : -121;
        case Princess: return isAlly ? -422 : -90;
        case Pet: return isAlly ? -380 : -110;
        default: return isAlly ? -121 : -372;
    }
}

/// Where a unit enters, counted from the front line.
float EntryOffset(bool isSummon, bool isAlly, StageType type) {
    if (IsDuel(type)) return isAlly ? -660 : 1260;
    if (isSummon) return 0;
    if (type == StageType::Raid) return isAlly ? -1460 : 1400;
    return isAlly ? -660 : 660;
}

}  // namespace

void Heron::SetBasePos() {
    const float row = NextRowHeight();
    m_BasePos = FormationOffset(m_ArmyType, m_isAlly);
    GetNode().SetPosition(
        {Main::m_BattleManager->m_fCurAllyFrontLine + EntryOffset(IsSummon(), m_isAlly, Main::m_Stage->m_StageType),
         m_ArmyType == ArmyType::Pet ? kPetHeight : row});
}

float Heron::NextRowHeight() const {
    BattleManager& battle = *Main::m_BattleManager;
    const size_t side = m_isAlly ? 0 : 5;
    if (Main::m_Stage->m_StageType == StageType::Raid) {
        int& row = battle.m_HeronFront.at(side + static_cast<size_t>(m_ArmyType));
        if (++row >= (m_isAlly ? battle.m_AllyGroupCnt : battle.m_EnemyGroupCnt) + 1) row = 0;
        return static_cast<float>(row * -60 - 15);
    }
    int& row = battle.m_HeronFront[side];
    if (++row >= 4) row = 0;
    return static_cast<float>(row * 20 - 20);
}

void Heron::MoveAbleMove(float speedBuff) {
    const float way = Main::m_BattleManager->GetFrontLineX(*this) - X();
    m_Moving = std::abs(way) > (m_Moving ? kArrivedDistance : kSetOffDistance);
    m_StandingTime = m_Moving ? 0 : m_StandingTime + DeltaTime();
    SetAnimation(m_StandingTime < kRunOnSeconds ? HeronClip::kRun : HeronClip::kIdle, false);
    if (m_HitMoveing || m_CurState != HeronState::Battle) return;

    // A long step, at double speed or in haste, must not swing to and fro across the spot.
    const float step =
        m_Moving ? std::min(speedBuff * DeltaTime() * m_CharStateValue.m_CurMoveSpeed, std::abs(way)) : 0;
    const float end = Main::m_Stage->m_StageType == StageType::InfinityDungeon ? kInfinityLaneEnd : kLaneEnd;
    GetNode().SetX(std::clamp(X() + std::copysign(step, way), kLaneStart, end));
}

void Heron::MoveToBasePos() {
    const float way = m_BasePos + Main::m_BattleManager->m_fCurAllyFrontLine - X();
    const bool walks = std::abs(way) > kArrivedDistance;
    SetAnimation(walks ? HeronClip::kRun : HeronClip::kIdle, false);
    const float step = std::min(m_CharStateValue.m_CurMoveSpeed * DeltaTime(), std::abs(way));
    if (walks) GetNode().SetX(X() + std::copysign(step, way));
}

void Heron::SortSprite() {
    // Lower rows and units further right are nearer; the dead, and a boss who would hide its foe, are behind.
    const float key = X() - Main::m_BattleManager->m_fCurAllyFrontLine + 600 - 10 * Position().y;
    GetNode().SetDepth(std::trunc(key) - (m_isDie || IsBoss() ? 600 : 0));
}

}  // namespace crownlane
