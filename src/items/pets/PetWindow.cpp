/*
 * Shows one pet category at a time, with the shared experience level and the runes that can be
 * fed. Ownership lives in the m_isUnlock flags of the pet table: the state string and the replies
 * set them, and UpdatePetImage reads them to pick the pet and the button to show. That choice
 * stays in m_CurShowPet, which the buy and enchant requests use. UpdateWindow draws only what
 * depends on experience, so it is separate from changes of category.
 */
#include "items/pets/PetWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane {

namespace {

constexpr int kListId = 11905;
constexpr int kLevelId = 11910;
constexpr int kGaugeId = 11911;
constexpr int kExpId = 11912;
constexpr int kManaId = 11913;
constexpr int kLeftId = 11915;
constexpr int kRightId = 11916;
constexpr int kModelId = 11917;
constexpr int kBuyId = 11918;
constexpr int kBuyRubiesId = 11919;
constexpr int kBuyLevelId = 11920;
constexpr int kNameId = 11921;
constexpr int kEnchantId = 11922;
constexpr int kEnchantButtonId = 11929;
constexpr int kEnchantRubiesId = 11923;
constexpr int kEnchantLevelId = 11924;
// First of three consecutive label ids, 11925 to 11927, which UpdatePetImage reaches by adding 0
// to 2.
constexpr int kStatId = 11925;
constexpr int kChanceId = 11928;
constexpr int kSuccessId = 11930;

// Experience belongs to the player, not to a single pet, so one value drives the level, the mana
// gain and the requirements of each category.
float PetExp() { return Main::m_UserData->fPetExp; }

}  // namespace

void PetWindow::InitGUI() {
    m_List.Bind(*this, kListId, RuneExplainSlotType::PetExpList);
    Bind(kLeftId, &PetWindow::ClickLeftBtn);
    Bind(kRightId, &PetWindow::ClickRightBtn);
    Bind(kBuyId, &PetWindow::ClickBuyPet);
    Bind(kEnchantButtonId, &PetWindow::ClickEnchantPet);
    m_PetLevelLabel = &Find<Label>(kLevelId);
    m_PetExpGauge = &Find<Gauge>(kGaugeId);
    m_PetExpLabel = &Find<Label>(kExpId);
    m_PetAddSecMPLabel = &Find<Label>(kManaId);
    m_BuyBtnObj = &FindNode(kBuyId);
    m_EnchantBtnObj = &FindNode(kEnchantId);
}

void PetWindow::UpdateRuneList() {
    m_List.Rebuild();
    // A refresh of the open window keeps where the player has scrolled to.
    if (!m_isVisible) m_List.ScrollToStart();
}

void PetWindow::OpenWindow() {
    // Hides the success effect left over from an earlier enchant.
    FindNode(kSuccessId).SetActive(false);
    // Must run before Window::OpenWindow, because the list goes back to its start only while the
    // window is not yet visible.
    UpdateRuneList();
    // The first opening jumps to the category of the selected pet. Later ones keep the category
    // last browsed, including the refresh after a purchase.
    if (bfOnce) {
        bfOnce = false;
        for (const PetTable& pet : Main::m_GameTableManager->m_PET) {
            if (pet.m_iIndex == Main::m_UserData->iSelectedPetIndex) m_CurShowPetCategoryIndex = pet.m_Category;
        }
        // Keeps the category from going negative. If no record matches the selected pet, the
        // initial 0 stands.
        m_CurShowPetCategoryIndex = std::max(m_CurShowPetCategoryIndex, 0);
    }
    UpdatePetImage();
    UpdateWindow();
    if (!m_isVisible) Window::OpenWindow();
}

// With levels counted from 1, "3,0,1" unlocks levels 1 to 3 of category 0, nothing in category 1
// and level 1 of category 2. Elements beyond kPetCategories are ignored.
void PetWindow::LoadPetUnlockStateString(std::string_view state) {
    int category = 0;
    for (const std::string_view element : Split(state, ',')) {
        if (category >= kPetCategories) break;
        // An element that is not a number leaves its category untouched but still uses up its
        // position, so later elements keep their categories.
        if (const auto level = ParseInt(element)) SetMaxPetLevel(category, *level);
        ++category;
    }
}

// Marks each level up to the given one. It never clears a flag, so a lower level passed later
// takes nothing away.
void PetWindow::SetMaxPetLevel(int category, int level) {
    for (PetTable& pet : Main::m_GameTableManager->m_PET) {
        if (pet.m_Category == category && pet.m_Level <= level) pet.m_isUnlock = 1;
    }
}

const PetTable* PetWindow::GetMaxLevelPet_Category(int category) const {
    const PetTable* best = nullptr;
    for (const PetTable& pet : Main::m_GameTableManager->m_PET) {
        // The last match wins, so the result is the highest level only if the records of a
        // category stand in ascending order of level.
        if (pet.m_Category == category && pet.m_isUnlock == 1) best = &pet;
    }
    return best;
}

float PetWindow::GetAddSecMP(float petExp) {
    const PetLevelTable* level = PetLevelRecordAt(*Main::m_GameTableManager, petExp);
    // Experience without a level record yields no mana, and GetLVT likewise gives level 0.
    return level ? level->m_fAddSecMP : 0;
}

int PetWindow::GetLVT(float petExp) {
    const PetLevelTable* level = PetLevelRecordAt(*Main::m_GameTableManager, petExp);
    return level ? level->m_iLevel : 0;
}

void PetWindow::ClickLeftBtn() {
    m_CurShowPetCategoryIndex = std::max(m_CurShowPetCategoryIndex - 1, 0);
    UpdatePetImage();
}

void PetWindow::ClickRightBtn() {
    // Stops at the last category, where a further click merely redraws the same one.
    const int next = std::min(m_CurShowPetCategoryIndex + 1, kPetCategories - 1);
    const PetTable* first = Main::m_GameTableManager->Find_PET_Table_Category(next, 1);
    const int level = GetLVT(PetExp());
    // The level 1 pet of the next category decides whether the player may look at it. At level 7
    // with 10 needed, the message says 3 levels are missing and the view stays put. Going left has
    // no such condition.
    if (first && level < first->m_NeedLevel) return ShowText(Text::PetLevelsMissing, first->m_NeedLevel - level);
    m_CurShowPetCategoryIndex = next;
    UpdatePetImage();
}

void PetWindow::UpdatePetImage() {
    const int category = m_CurShowPetCategoryIndex;
    m_CurShowPet = GetMaxLevelPet_Category(category);
    // With nothing owned in the category, its level 1 pet is shown as the one to buy.
    if (!m_CurShowPet) m_CurShowPet = Main::m_GameTableManager->Find_PET_Table_Category(category, 1);
    // Without any record the old picture remains, but m_CurShowPet is null, so ClickBuyPet does
    // nothing.
    if (!m_CurShowPet) return;
    const PetTable& pet = *m_CurShowPet;
    Figure& model = *FindNode(kModelId).FindBelow<Figure>();
    model.Clear();
    model.Load(pet.m_PetModelName);
    Find<Label>(kNameId).SetText(Format("+{0} {1}", pet.m_Level, InLanguage(pet.m_Name)));
    Find<Label>(kBuyLevelId).SetText(FormatText(Text::PetNeedsLevel, pet.m_NeedLevel));
    Find<Label>(kBuyRubiesId).SetText(Format("{0:N0}", pet.m_NeedRuby));
    const bool owned = pet.m_isUnlock == 1;
    m_BuyBtnObj->SetActive(!owned);
    // Buying and enchanting exclude each other, and a pet at kPetMaxLevel offers neither.
    m_EnchantBtnObj->SetActive(owned && pet.m_Level < kPetMaxLevel);
    if (owned && pet.m_Level < kPetMaxLevel) {
        // The chance is one in TempValue[1] + 1, as a whole percentage rounded down: a value of 3
        // gives 100 / 4 = 25, and 2 gives 33. A value of -1 would make the divisor zero, so it
        // shows 0.
        const int divisor = pet.TempValue[1] + 1;
        Find<Label>(kEnchantLevelId).SetText(Format("Lv.{0} / 10", pet.m_Level));
        Find<Label>(kEnchantRubiesId).SetText(Format("{0:N0}", kPetEnchantRubies));
        Find<Label>(kChanceId).SetText(FormatText(Text::PetEnchantChance, divisor == 0 ? 0 : 100 / divisor));
    }
    // The translated text holds one template per passive, separated by commas. Template i receives
    // m_PassiveValue[i] as {0} and TempValue[i + 3] as {1}.
    const std::vector<std::string_view> parts = Split(InLanguage(pet.m_BuffString), ',');
    for (int i = 0; i < 3; ++i) {
        std::string line;
        if (pet.m_PassiveType[i] != PetPassiveArrayType{-1} && i < static_cast<int>(parts.size())) {
            line = "- " + Format(parts[i], pet.m_PassiveValue[i], pet.TempValue[i + 3]);
        }
        // Also written when the line is empty, which removes the text of the pet shown before.
        Find<Label>(kStatId + i).SetText(line);
    }
}

void PetWindow::UpdateWindow() {
    const float exp = PetExp();
    const PetLevelTable* level = PetLevelRecordAt(*Main::m_GameTableManager, exp);
    const int span = level ? level->m_iNextLevelNeedExp : 0;
    // Progress counts from the start of the current level: with 250 experience, a level starting
    // at 200 and a span of 100, the label reads "50/100" and the gauge stands at 0.5.
    const float into = level ? exp - static_cast<float>(level->m_iMinExp) : 0;
    m_PetLevelLabel->SetText(Format("Lv.{0}", GetLVT(exp)));
    // A missing record or a span of zero gives an empty gauge instead of a division by zero.
    m_PetExpGauge->SetValue(span > 0 ? into / static_cast<float>(span) : 0);
    m_PetExpLabel->SetText(Format("{0}/{1}", static_cast<int>(into), span));
    m_PetAddSecMPLabel->SetText(Format("{0:F2}", GetAddSecMP(exp)));
}

void PetWindow::ClickBuyPet() {
    // Covers both an empty category and a pet already owned, so REQ_UnlockPet can rely on
    // m_CurShowPet.
    if (!m_CurShowPet || m_CurShowPet->m_isUnlock == 1) return;
    if (GetLVT(PetExp()) < m_CurShowPet->m_NeedLevel) return ShowText(Text::LevelTooLow);
    if (!Main::m_UserData->m_JewelController.isEnoughValue(m_CurShowPet->m_NeedRuby)) {
        return ShowText(Text::NotEnoughRubies);
    }
    Start(REQ_UnlockPet());
}

void PetWindow::ClickEnchantPet() {
    const PetTable* best = GetMaxLevelPet_Category(m_CurShowPetCategoryIndex);
    // Needs an owned pet and a record for the level after it, so the top level ends here without a
    // message.
    if (!best || !Main::m_GameTableManager->Find_PET_Table_Category(best->m_Category, best->m_Level + 1)) return;
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kPetEnchantRubies)) return ShowText(Text::NotEnoughRubies);
    Start(REQ_enchantpet());
}

Routine PetWindow::REQ_UnlockPet() {
    const auto fill = [category = m_CurShowPet->m_Category, rubies = m_CurShowPet->m_NeedRuby](RequestPacket& keys) {
        keys.Add("PetCategoryIndex", category).Add("NeedRuby", rubies);
    };
    return Main::m_PHPServerLayer->Send("unlockpet", fill);
}

Routine PetWindow::REQ_enchantpet() {
    // Only the category is sent, and the reply tells which level was reached. The unlock request,
    // in contrast, also carries the price.
    const auto fill = [category = m_CurShowPet->m_Category](RequestPacket& keys) {
        keys.Add("PetCategoryIndex", category);
    };
    return Main::m_PHPServerLayer->Send("enchantpet", fill);
}

void PetWindow::RES_UnlockPet(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        Main::m_UserData->m_JewelController.SetValue(row.Long(2));
        if (PetTable* pet = Main::m_GameTableManager->Find_PET_Table_Category(row.Int(1), 1)) {
            pet->m_isUnlock = 1;
            ShowText(Text::PetUnlocked, InLanguage(pet->m_Name));
        }
        // Runs after the flag is set, so the redraw finds the pet owned and swaps the buy button
        // for the enchant button.
        OpenWindow();
    });
}

void PetWindow::RES_enchantpet(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        Main::m_UserData->m_JewelController.SetValue(row.Long(2));
        // Leaves only this row's callback. The ruby balance is already stored, and UpdatePetImage
        // below still runs.
        if (!row.Flag(3)) return ShowText(Text::PetEnchantFailed);
        // Switching off first makes the activation a real change even when the effect is still on
        // from the previous success.
        FindNode(kSuccessId).SetActive(false);
        FindNode(kSuccessId).SetActive(true);
        // Marks just the level reached; the lower ones were marked when they were gained.
        if (PetTable* pet = Main::m_GameTableManager->Find_PET_Table_Category(row.Int(1), row.Int(4))) {
            pet->m_isUnlock = 1;
            ShowText(Text::PetEnchanted, InLanguage(pet->m_Name));
        }
    });
    // Picks the pet again, so a newly marked level replaces the one in m_CurShowPet.
    UpdatePetImage();
}

}  // namespace crownlane
