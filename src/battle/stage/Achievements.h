/*
 * Adds one to an achievement's count through the achievement list window, which must already
 * exist.
 */
#pragma once

#include "frame/Main.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"

namespace crownlane {

inline void Count(AchievementCntType achievement) { Main::m_AchievementListWindow->AddAchievementCnt(achievement, 1); }

}  // namespace crownlane
