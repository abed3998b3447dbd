#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

struct PetTable;

/// The player's pets, whose owned levels are marked in the records of PET.
class PetWindow : public Component {
public:
    /// Element i is the highest level owned of category i.
    void LoadPetUnlockStateString(std::string_view state);
    void SetMaxPetLevel(int category, int level);
    /// The highest level owned of that category, or null.
    const PetTable* GetMaxLevelPet_Category(int category) const;
    /// The mana a second that a side gains from that much pet experience.
    static float GetAddSecMP(float petExp);
};

}  // namespace crownlane
