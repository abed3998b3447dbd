/*
 * Draws one ladder card from the player and hero that its owner places in the public fields.
 * UpdateWindow must be called after they or m_isDie change, and falls back to the empty look when
 * either is null. Presses go on to the Logbridge window or to the hero's card window.
 */
#include "wars/LogBridgeCharSlot.h"

#include "base/Format.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "growth/CharCardWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/HeroRecords.h"
#include "wars/LogbridgeWindow.h"

namespace crownlane {
namespace {
constexpr const char* kTombstone = "chr_tombstone";
}  // namespace

void LogBridgeCharSlot::Bind(Node& card, int slotIndex, bool isOwn) {
    m_SlotIndex = slotIndex;
    m_isOwn = isOwn;
    m_ShowRoot = card.Find("Show");
    m_HideRoot = card.Find("Hide");
    const auto label = [&card](const char* path) { return card.Find(path)->Get<Label>(); };
    m_LevelLabel = label("Show/Level");
    m_CharNameLabel = label("Show/Name");
    m_BattleRatingLabel = label("Show/Rating");
    m_UpgradeCntLabel = label("Show/Upgrade");
    m_StarSprite = card.Find("Show/Model/Stars")->Get<Sprite>();
    Node& model = *card.Find("Show/Model");
    m_Figure = model.FindBelow<Figure>();
    // The button handlers keep this slot's address, so the slot must not be moved or copied
    // elsewhere after Bind.
    model.Get<Button>()->OnClick([this] { ClickChar(); });
    m_ChangeBtn = card.Find("Show/Battle")->Get<Button>();
    m_ChangeBtn->OnClick([this] { ClickBattleBtn(); });
    Clear();
}

void LogBridgeCharSlot::Clear() {
    // Only the look changes; the player and hero stay set, so a later UpdateWindow can show them
    // again.
    m_ShowRoot->SetActive(false);
    m_HideRoot->SetActive(true);
}

void LogBridgeCharSlot::UpdateWindow() {
    if (!m_UserData || !m_pCharInvenData) return Clear();
    m_LevelLabel->SetText(Format("Lv.{0}", Main::m_CharacterManager->GetLevel(m_pCharInvenData->m_CurExp)));
    m_BattleRatingLabel->SetText(Format("BP.{0}", m_UserData->m_MaxBattleRating));
    m_CharNameLabel->SetText(m_UserData->m_UserName);
    // The grade is padded to two digits, so grade 3 uses "ui_star03".
    m_StarSprite->SetSprite(Format("ui_star{0:00}", m_pCharInvenData->m_CurGrade));
    m_ShowRoot->SetActive(true);
    m_HideRoot->SetActive(false);
    m_UpgradeCntLabel->SetText("");
    m_ChangeBtn->GetNode().SetActive(!m_isDie && !m_isOwn);
    SetCharImage();
}

void LogBridgeCharSlot::SetCharImage() {
    const CharTable* kind = m_pCharInvenData->pCHT;
    // Defeat comes first, so a beaten enemy gets the tombstone even when its hero has no character
    // record. An unbeaten one without a record gives an empty name and so no figure.
    const std::string model = m_isDie ? kTombstone : kind ? kind->m_ModelName : "";
    if (model == m_ShownModel) return;
    // Kept even if loading fails, so the same name is not loaded again at each update.
    m_ShownModel = model;
    if (model.empty() || !m_Figure->Load(model)) m_Figure->Clear();
}

void LogBridgeCharSlot::ClickBattleBtn() {
    if (m_UserData && !m_isOwn) Main::m_LogbridgeWindow->ClickBattle(*this);
}

void LogBridgeCharSlot::ClickChar() {
    if (m_pCharInvenData && m_pCharInvenData->pCHT) Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
}

}  // namespace crownlane
