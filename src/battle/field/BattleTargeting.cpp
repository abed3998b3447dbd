/*
 * Chooses targets and keeps the allies' front line, all by scanning the unit pool. The target
 * searches share one helper and differ in whom they accept, how they score and the limit they
 * start from. GetFrontLineX tells a unit where to stop and pushes the line forward as allies
 * advance, while SettleFrontLine pulls it back. The camera follows that line, so changes here also
 * show in the scrolling.
 */
#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/field/BattleManager.h"
#include "battle/unit/Heron.h"

namespace crownlane {
namespace {

constexpr float kAllySkillRangeFactor = 3;
constexpr float kLowHPFraction = 0.2f;
constexpr float kFrontLineFallSpeed = 1000;
/// With nobody in its way a unit heads for a point this far beyond the front line.
constexpr float kLookAhead = 700;

/// Height plays no part in the rules' distances.
float Distance(const Heron& unit, float x) { return std::abs(unit.X() - x); }

/// Of the fighters in the master's range that `accept` takes, the first with the lowest `score` below `limit`.
template <class Accept, class Score>
Heron* Lowest(const std::vector<Heron*>& units, const Heron& master, bool isSkill, double limit, Accept accept,
              Score score) {
    // A range of 300 becomes 900 for an ally's skill, but stays 300 for its plain attack and for
    // anything an enemy does.
    const float range =
        master.m_CharStateValue.m_CurAttackRange * (isSkill && master.m_isAlly ? kAllySkillRangeFactor : 1);
    Heron* best = nullptr;
    for (Heron* unit : units) {
        if (!unit->IsLivingFighter() || !accept(*unit) || Distance(*unit, master.X()) > range) continue;
        // The limit doubles as the best score so far. The strict comparison leaves a tie with the
        // earlier unit, and a score equal to the starting limit is never taken.
        if (const double value = score(*unit); value < limit) {
            limit = value;
            best = unit;
        }
    }
    return best;
}

auto EnemiesOf(const Heron& master) {
    return [&master](const Heron& unit) { return unit.m_isAlly != master.m_isAlly; };
}

// Type 0 touches the master's own side and type 1 the other; any other value excludes neither, so
// it touches both.
bool IsTouchedBy(const SkillTable& skill, const Heron& master, const Heron& unit) {
    constexpr int kOwnSide = 0, kOtherSide = 1;
    if (!unit.IsLivingFighter()) return false;
    return skill.m_MultiTargetType != (unit.m_isAlly == master.m_isAlly ? kOtherSide : kOwnSide);
}

/// How far behind its nearest obstacle a unit stays.
float Gap(ArmyType armyType) {
    switch (armyType) {
        using enum ArmyType;
        case Knight: return 100;
        case Archer: return 250;
        case Magician: return 300;
        case Healer: return 200;
        case Princess: return 400;
        case Pet: return 350;
        case Rovoduvad: return 80;
    }
    // Serves the army types without a case of their own.
    return 70;
}

// Opponents block everyone. On its own side a Rovoduvad is blocked by nobody, everyone else stays
// behind a Rovoduvad, and all but knights stay behind knights. It follows that a unit never blocks
// itself, which matters because the scan in GetFrontLineX also meets the master.
bool StandsInTheWay(const Heron& unit, const Heron& master) {
    if (unit.m_isAlly != master.m_isAlly) return true;
    if (master.m_ArmyType == ArmyType::Rovoduvad) return false;
    return unit.m_ArmyType == ArmyType::Rovoduvad ||
           (unit.m_ArmyType == ArmyType::Knight && master.m_ArmyType != ArmyType::Knight);
}

}  // namespace

Heron* BattleManager::SerchTarget(SearchTargetType type, const Heron& master, bool isSkill) const {
    switch (type) {
        using enum SearchTargetType;
        case Near: return SearchNearTarget(master, isSkill);
        case WeekEnemy: return SearchWeekTarget(master, isSkill);
        case StrongEnemy: return SearchStrongTarget(master, isSkill);
        case WeekAlly: return SearchWeekAllyTarget(master, isSkill);
        default: return nullptr;
    }
}

Heron* BattleManager::SearchNearTarget(const Heron& master, bool isSkill) const {
    return Lowest(m_UnitList, master, isSkill, std::numeric_limits<float>::max(), EnemiesOf(master),
                  [&master](const Heron& unit) { return Distance(unit, master.X()); });
}

Heron* BattleManager::SearchWeekTarget(const Heron& master, bool isSkill) const {
    return Lowest(m_UnitList, master, isSkill, std::numeric_limits<float>::max(), EnemiesOf(master),
                  [](const Heron& unit) { return unit.m_CharStateValue.m_BuffDefaultHP; });
}

Heron* BattleManager::SearchStrongTarget(const Heron& master, bool isSkill) const {
    // The score is negated so that the lowest one belongs to the highest value: of 500 and 900,
    // -900 wins. Starting from 0 leaves out a unit whose value is 0.
    return Lowest(m_UnitList, master, isSkill, 0, EnemiesOf(master),
                  [](const Heron& unit) { return -unit.m_CharStateValue.m_BuffDefaultHP; });
}

// The limit of 1 leaves out allies at full health, so the result is null when nobody is hurt. Of
// 0.9 and 0.4 the latter is chosen. The master's own group is searched, and the master may be
// found itself.
Heron* BattleManager::SearchWeekAllyTarget(const Heron& master, bool isSkill) const {
    return Lowest(
        m_UnitList, master, isSkill, 1,
        [&master](const Heron& unit) { return unit.IsIn(master.m_isAlly, master.m_iGroup); },
        [](const Heron& unit) { return unit.m_CharStateValue.HPFraction(); });
}

// Measures from the given position, not from the master, who only decides which side is touched.
// Both the skill and the master must be set.
std::vector<Heron*> BattleManager::GetArrowNearUnits(const AttackData& attack, Vec2 position) const {
    const SkillTable& skill = *attack.m_pSKT;
    std::vector<Heron*> near;
    std::ranges::copy_if(m_UnitList, std::back_inserter(near), [&](const Heron* unit) {
        return IsTouchedBy(skill, *attack.m_MasterHeron, *unit) &&
               Distance(*unit, position.x) <= static_cast<float>(skill.m_MultiTargetRange);
    });
    return near;
}

int BattleManager::GetMultiSkillTargetInEnemyCnt(const Heron& master, const SkillTable& skill) const {
    constexpr float kCentreAhead = 280, kReach = 600;
    const float centre = m_fCurAllyFrontLine + master.Forward() * kCentreAhead;
    return static_cast<int>(std::ranges::count_if(m_UnitList, [&](const Heron* unit) {
        // A unit must pass two tests: within 600 of the caster, height included, and within attack
        // range along the lane of a centre ahead of the front line. For an ally with the line at
        // 1000 and a range of 300, that is from 980 to 1580.
        return IsTouchedBy(skill, master, *unit) && glm::distance(unit->Position(), master.Position()) <= kReach &&
               Distance(*unit, centre) <= master.m_CharStateValue.m_CurAttackRange;
    }));
}

bool BattleManager::isExistLowHPChar(bool isAlly, int group) const {
    return std::ranges::any_of(m_UnitList, [&](const Heron* unit) {
        // Exactly a fifth of the health does not count as low.
        return unit->IsLivingFighter() && unit->IsIn(isAlly, group) &&
               unit->m_CharStateValue.HPFraction() < kLowHPFraction;
    });
}

// Allies stop at the smallest obstacle position and enemies at the largest. For an allied archer
// with the line at 1000, an enemy at 1300 and a knight at 1100, the limit goes from 1700 to 1300
// to 1100, and the gap of 250 makes it 850.
float BattleManager::GetFrontLineX(Heron& master) {
    float limit = m_fCurAllyFrontLine + master.Forward() * kLookAhead;
    for (const Heron* unit : m_UnitList) {
        if (unit->isDie() || !StandsInTheWay(*unit, master)) continue;
        limit = master.m_isAlly ? std::min(limit, unit->X()) : std::max(limit, unit->X());
    }
    // This comes after the limit is worked out, so a unit that moves the line still gets a stop
    // based on the old one.
    if (master.m_isAlly && master.X() > m_fCurAllyFrontLine) {
        m_fCurAllyFrontLine = master.X();
        m_CurFrontLineHeron = &master;
    }
    return limit - master.Forward() * Gap(master.m_ArmyType);
}

// Finds a new leader after the old one has died. With the line at 0, a knight at 200 and nobody in
// the way, the stop is 600: the call moves the line to 200, and it is put back to 0 with the
// knight as leader. SettleFrontLine then lifts the line to the knight on its next call. If several
// qualify, the last in the pool leads.
void BattleManager::UpdateFrontXAllyHeron() {
    const float before = m_fCurAllyFrontLine;
    for (Heron* unit : m_UnitList) {
        if (!unit->IsLivingFighter() || !unit->m_isAlly) continue;
        // The call may move the line, which is read only after it.
        if (const float stop = GetFrontLineX(*unit); stop > m_fCurAllyFrontLine) {
            m_fCurAllyFrontLine = before;
            m_CurFrontLineHeron = unit;
        }
    }
}

void BattleManager::SettleFrontLine() {
    m_fCurAllyFrontLine -= kFrontLineFallSpeed * DeltaTime();
    if (!m_CurFrontLineHeron) return;
    if (m_CurFrontLineHeron->isDie()) return UpdateFrontXAllyHeron();
    m_fCurAllyFrontLine = std::max(m_fCurAllyFrontLine, m_CurFrontLineHeron->X());
}

}  // namespace crownlane
