/*
 * Marks owned pets in the PET records from a list of levels by category, and answers queries from
 * those marks.
 */
#include "items/PetWindow.h"

#include "base/Parse.h"
#include "frame/Main.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LevelRules.h"

namespace crownlane {

void PetWindow::LoadPetUnlockStateString(std::string_view state) {
    int category = 0;
    for (const std::string_view element : Split(state, ',')) {
        if (const auto level = ParseInt(element)) SetMaxPetLevel(category, *level);
        // Advances past unreadable elements too, so later ones keep their category.
        ++category;
    }
}

void PetWindow::SetMaxPetLevel(int category, int level) {
    for (PetTable& pet : Main::m_GameTableManager->m_PET) {
        // A level of 3 unlocks levels up to 3; nothing is locked again.
        if (pet.m_Category == category && pet.m_Level <= level) pet.m_isUnlock = 1;
    }
}

const PetTable* PetWindow::GetMaxLevelPet_Category(int category) const {
    const PetTable* best = nullptr;
    for (const PetTable& pet : Main::m_GameTableManager->m_PET) {
        // The last match wins, so a category's records must stand in rising level order.
        if (pet.m_Category == category && pet.m_isUnlock == 1) best = &pet;
    }
    return best;
}

float PetWindow::GetAddSecMP(float petExp) {
    const PetLevelTable* level = PetLevelRecordAt(*Main::m_GameTableManager, petExp);
    return level ? level->m_fAddSecMP : 0;
}

}  // namespace crownlane
