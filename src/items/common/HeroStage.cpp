/*
 * Loads the hero's model onto the stage, with an empty name if it has no character record, then
 * sets its weapon.
 */
#include "items/common/HeroStage.h"

#include "engine/figure/Figure.h"
#include "frame/Main.h"
#include "tables/CharInvenData.h"
#include "tables/CharacterManager.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

void ShowHeroOnStage(Figure& stage, const CharInvenData& hero) {
    stage.Load(hero.pCHT ? hero.pCHT->m_ModelName : "");
    Main::m_CharacterManager->SetWeaponImg(stage.GetNode(), hero);
}

}  // namespace crownlane
