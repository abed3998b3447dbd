/*
 * Derives a summon stone and a coin frame from the current stage's monster level and puts them on
 * a window.
 */
#include "battle/hud/StageLoot.h"

#include "base/Format.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Sprite.h"
#include "frame/GuiComponent.h"
#include "frame/Main.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {

void ShowStageLoot(SummonStoneSlot& stone, const GuiComponent& window, int coinFrameId) {
    constexpr int kBestCoinFrame = 7;
    const int level = Main::m_Stage->GetCurStageTable().m_iMonsterLevel;
    const int tier = level / kLevelsPerGrade;
    stone.SetData(Main::m_GameTableManager->Find_SUT_Table(SummonStoneOfLevel(level)), 1);
    // Tiers count from 0 and frames from 1: tier 0 shows box_1grade, and tier 6 and above show
    // box_7grade.
    window.Find<Sprite>(coinFrameId).SetSprite(Format("box_{0}grade", std::min(tier + 1, kBestCoinFrame)));
}

}  // namespace crownlane
