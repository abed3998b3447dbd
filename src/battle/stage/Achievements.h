#pragma once

#include "frame/Main.h"
#include "shop/AchievementListWindow.h"

namespace crownlane {

/// The achievements that battles count, by their index in the table.
enum class BattleAchievement { Played, Won, Lost, MonsterKilled, BossKilled, SkillCast, HeroFell = 9 };

inline void Count(BattleAchievement achievement) {
    Main::m_AchievementListWindow->AddAchievementCnt(static_cast<int>(achievement), 1);
}

}  // namespace crownlane
