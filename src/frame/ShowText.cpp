/*
 * Passes messages on to RewardTextManager, which must exist by then.
 */
#include "frame/ShowText.h"

#include "frame/Main.h"
#include "frame/RewardTextManager.h"

namespace crownlane {

void ShowText(std::string_view text) { Main::m_RewardTextManager->AddRewardText(text); }

}  // namespace crownlane
