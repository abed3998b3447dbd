/*
 * Fills one recipe cell with its picture, name, grade frame and material gauge, and passes clicks
 * on to the making room. Awake looks up the widgets that SetData writes to, so it has to run
 * first. SetData keeps a pointer to the recipe, which must outlive the cell's use of it; a click
 * before any SetData does nothing.
 */
#include "items/making/MakingItemSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "items/MakingWindow.h"
#include "items/common/InLanguage.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

// A summon stone's frame comes from its table index plus 1: index 2 gives box_3grade. A stone that
// isn't found ends at box_1grade, like the kinds without a case.
std::string GradeFrameOf(const MaterialMixTable& recipe) {
    constexpr int kGoodsGrade = 5;
    switch (recipe.m_iResultType) {
        case MaterialMixTable::kSummonStones:
            if (const SummonStoneTable* stone =
                    Main::m_GameTableManager->Find_SUT_Table(recipe.m_iResultTypeArryIndex)) {
                return Format("box_{0}grade", stone->m_iIndex + 1);
            }
            break;
        case MaterialMixTable::kMedals:
        case MaterialMixTable::kMPPotions: return Format("box_{0}grade", kGoodsGrade);
        default: break;
    }
    return "box_1grade";
}

}  // namespace

void MakingItemSlot::Awake() {
    Node& root = GetNode();
    m_ItemImageSprite = &FindPart<Sprite>(root, "Image");
    m_DressImageSprite = &FindPart<Sprite>(root, "DressImage");
    m_GradeBG = &FindPart<Sprite>(root, "Grade");
    m_ItemNameLabel = &FindPart<Label>(root, "Name");
    m_MaterialProgressBar = &FindPart<Gauge>(root, "Gauge");
    Handle("ClickBtn", [this] { ClickBtn(); });
}

void MakingItemSlot::ClickBtn() {
    if (m_pMIX) Main::m_MakingWindow->ClickMakingItemSlot(*this);
}

void MakingItemSlot::SetData(const MaterialMixTable& recipe) {
    m_pMIX = &recipe;
    m_GradeBG->SetSprite(GradeFrameOf(recipe));
    m_DressImageSprite->SetActive(false);
    m_ItemImageSprite->SetSprite(recipe.m_ItemImageFileName);
    m_ItemImageSprite->SetActive(true);
    m_MaterialProgressBar->SetValue(GetMakingGauge(recipe));
    m_ItemNameLabel->SetText(InLanguage(recipe.m_ItemName));
}

float MakingItemSlot::GetMakingGauge(const MaterialMixTable& recipe) {
    // With needs of 10, 5 and 3 and holdings of 25, 4 and 3, two of three are held and the gauge
    // shows 0.67; a surplus adds nothing. Materials missing from the table count in neither
    // number.
    int known = 0, held = 0;
    for (size_t i = 0; i < recipe.m_NeedItemsIndex.size() && i < recipe.m_NeedItemsCnt.size(); ++i) {
        const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(recipe.m_NeedItemsIndex[i]);
        if (!item) continue;
        ++known;
        const int need = recipe.m_NeedItemsCnt[i];
        // The test for a positive need comes first, as it keeps a need of 0 away from the
        // division.
        if (need > 0 && item->m_CurCnt / need >= 1) ++held;
    }
    return known == 0 ? 0 : static_cast<float>(held) / static_cast<float>(known);
}

}  // namespace crownlane
