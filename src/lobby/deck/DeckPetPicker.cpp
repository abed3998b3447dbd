/*
 * Steps through pet categories and shows the chosen pet's figure, name and bonuses. The choice
 * itself lives in UserData as iSelectedPetIndex, so UpdatePetImage must be called whenever other
 * code changes it.
 */
#include "lobby/deck/DeckPetPicker.h"

#include "base/Parse.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "items/pets/PetWindow.h"
#include "lobby/deck/DeckIds.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kPetCategoryCount = 13;
constexpr int kBonusCount = 3;

const PetTable* SelectedPet() { return Main::m_GameTableManager->Find_PET_Table(Main::m_UserData->iSelectedPetIndex); }

// The buff string holds one format per bonus, separated by commas. A bonus without a type or
// without a format gives an empty line. Bonus 1 fills its format with m_PassiveValue[1] and
// TempValue[4].
std::string BonusLine(const PetTable& pet, int bonus) {
    const auto formats = Split(pet.m_BuffString[Main::m_UserData->m_SelectedLanguageIndex], ',');
    if (pet.m_PassiveType[bonus] == PetPassiveArrayType::None || bonus >= std::ssize(formats)) return {};
    return "- " + Format(formats[bonus], pet.m_PassiveValue[bonus], pet.TempValue[kBonusCount + bonus]);
}

}  // namespace

void DeckPetPicker::InitGUI() {
    Bind(DeckId::kPetLeft, &DeckPetPicker::ClickLeftBtn);
    Bind(DeckId::kPetRight, &DeckPetPicker::ClickRightBtn);
}

void DeckPetPicker::Step(int direction) {
    m_OnStep();
    const PetTable* selected = SelectedPet();
    // With no pet chosen the search starts beside category 0: a step right begins at 0, a step
    // left at -2 and ends at once. There is no wrapping, and categories for which
    // GetMaxLevelPet_Category returns null are passed over. If none is found, the choice stays.
    int category = (selected ? selected->m_Category : -1) + direction;
    for (; category >= 0 && category < kPetCategoryCount; category += direction) {
        if (const PetTable* pet = Main::m_PetWindow->GetMaxLevelPet_Category(category)) {
            Main::m_UserData->iSelectedPetIndex = pet->m_iIndex;
            break;
        }
    }
    UpdatePetImage();
}

void DeckPetPicker::UpdatePetImage() {
    const PetTable* pet = SelectedPet();
    Figure& figure = *FindNode(DeckId::kPetModel).FindBelow<Figure>();
    // Cleared first, so that no earlier figure remains when there is no pet.
    figure.Clear();
    if (pet) figure.Load(pet->m_PetModelName);
    const int language = Main::m_UserData->m_SelectedLanguageIndex;
    Find<Label>(DeckId::kPetName).SetText(pet ? pet->m_Name[language] : FormatText(Text::DeckNoPet));
    for (int bonus = 0; bonus < kBonusCount; ++bonus) {
        Find<Label>(DeckId::kFirstPetBonus + bonus).SetText(pet ? BonusLine(*pet, bonus) : "");
    }
}

}  // namespace crownlane
