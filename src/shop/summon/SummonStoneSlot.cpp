/*
 * Draws one summon stone and passes its clicks on: the main button selects the stone in the
 * portal, and the sell button opens the sale window. SetData() sets the stone that both clicks
 * refer to.
 */
#include "shop/summon/SummonStoneSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/gui/UI_IDManager.h"
#include "items/materials/SellSummonStoneWindow.h"
#include "net/UserData.h"
#include "shop/summon/SummonWindowManager.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

// Grades count from 0 and sprite names from 1, so grade 0 gives "item_feather_1".
std::string StoneSprite(int stoneGrade) { return Format("item_feather_{0}", stoneGrade + 1); }

void SummonStoneSlot::Awake() {
    m_GradeBG = &FindPart<Sprite>(GetNode(), "Grade");
    m_SummonStonSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_SummonStoneCntLabel = UI_IDManager::GetChildGameObject<Label>(GetNode(), "Count");
    m_NameLabel = UI_IDManager::GetChildGameObject<Label>(GetNode(), "Name");
    m_ExplainLabel = UI_IDManager::GetChildGameObject<Label>(GetNode(), "Explain");
    Handle("ClickBtn", [this] { ClickBtn(); });
    Handle("ClickSellBtn", [this] { ClickSellBtn(); });
}

void SummonStoneSlot::SetData(const SummonStoneTable* stone, int count) {
    m_pSUT = stone;
    // A null stone is remembered, which makes the sell button do nothing, but the sprites and
    // texts keep their last look.
    if (!stone) return;
    const int language = Main::m_UserData->m_SelectedLanguageIndex;
    m_GradeBG->SetSprite(Format("box_{0}grade", stone->m_iIndex + 1));
    m_SummonStonSprite->SetSprite(StoneSprite(stone->m_iIndex));
    if (m_SummonStoneCntLabel)
        m_SummonStoneCntLabel->SetText(Format("{0}", count == kOwnedCount ? stone->m_CurCnt : count));
    if (m_NameLabel) m_NameLabel->SetText(stone->m_Name[language]);
    if (m_ExplainLabel) m_ExplainLabel->SetText(stone->m_Exp[language]);
}

void SummonStoneSlot::ClickBtn() { Main::m_SummonWindowManager->ClickSummonStone(*this); }

void SummonStoneSlot::ClickSellBtn() const {
    if (m_pSUT) Main::m_SellSummonStoneWindow->OpenWindow(*m_pSUT);
}

}  // namespace crownlane
