/*
 * Draws a rune's icon cell from its table record, with null giving an empty cell; RuneSlot2 builds
 * on it with a name and shows the gain of the last batch in place of the owned count.
 */
#include "items/runes/RuneSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

// Effects count from 0 and sprites from 1, so effect 0 uses "rune1".
std::string RuneSprite(const RuneTable& rune) { return Format("rune{0}", static_cast<int>(rune.RuneEffects) + 1); }

void RuneSlot::Awake() {
    m_GradeBG = &FindPart<Sprite>(GetNode(), "Grade");
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_ItemCntLabel = &FindPart<Label>(GetNode(), "Count");
    m_EnchantLabel = &FindPart<Label>(GetNode(), "Enchant");
}

void RuneSlot::SetData(const RuneTable* rune) {
    m_pRNT = rune;
    m_GradeBG->SetSprite(Format("rune_frame{0}", rune ? rune->RuneGrade : 1));
    m_ItemImageSprite->SetSprite(rune ? RuneSprite(*rune) : "");
    m_ItemCntLabel->SetText(rune ? Format("{0}", rune->m_CurCnt) : "");
    // A rune that was never enchanted shows no text instead of "+0".
    m_EnchantLabel->SetText(rune && rune->iEnchant > 0 ? Format("+{0}", rune->iEnchant) : "");
}

void RuneSlot2::Awake() {
    RuneSlot::Awake();
    m_ItemNameLabel = &FindPart<Label>(GetNode(), "Name");
}

void RuneSlot2::SetData(const RuneTable* rune) {
    RuneSlot::SetData(rune);
    m_ItemNameLabel->SetText(rune ? rune->m_Name[Main::m_UserData->m_SelectedLanguageIndex] : "");
    // This must follow the base call, which has just written m_CurCnt into the same label.
    if (rune) m_ItemCntLabel->SetText(Format("{0}", rune->m_NewCnt));
}

}  // namespace crownlane
