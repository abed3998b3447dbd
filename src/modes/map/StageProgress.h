#pragma once

#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "net/UserData.h"

namespace crownlane {

/// The first stage not yet cleared in the cycle, normal or elite, that the map shows.
inline int NextStageToPlay() { return Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex + 1; }

/// The colour that tells how hard a level is for the party, paled so that it reads on a dark plate.
inline Color LevelCaptionColor(int level) {
    return Color::Mix(CommonFuctions::GetLevelDiffEnemyLevelColor(level), kWhite, 0.45f);
}

}  // namespace crownlane
