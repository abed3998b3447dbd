/*
 * Adds a unit's skill damage, its average critical damage and ten times its hit points.
 */
#include "tables/data/RatingRules.h"

#include "base/Numbers.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

int BattlePoint(const CharTable& kind, const RatedNumbers& numbers) {
    const float attack = numbers.m_Attack * (kind.m_isMonster ? 1.0f : 2.0f);
    const float skill = attack * numbers.m_SkillMultiple;
    // Skill 400, factor 2 and 50 percent add 400 * 2 / 100 * 50 = 400.
    const float critical = skill * numbers.m_CriticalFactor / 100 * numbers.m_CriticalPercent;
    return ToInt(critical + (skill + static_cast<float>(numbers.m_HP) * 10));
}

}  // namespace crownlane
