/*
 * Shows one fighter's card on the bridge and passes its clicks on. The owner fills m_UserData and
 * m_pCharInvenData and then calls UpdateWindow, which redraws the card from them.
 */
#include "wars/logbridge/LogBridgeCharSlot.h"

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "growth/CharCardWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/HeroRecords.h"
#include "wars/logbridge/LogbridgeWindow.h"

namespace crownlane {
namespace {
constexpr const char* kTombstone = "chr_tombstone";
}  // namespace

void LogBridgeCharSlot::Bind(Node& card, int slotIndex, bool isOwn) {
    m_SlotIndex = slotIndex;
    m_isOwn = isOwn;
    // Both callbacks hold this slot's address, so the slot must not move while its card can be
    // clicked.
    m_Card.Bind(
        card, [this] { ClickChar(); }, [this] { ClickBattleBtn(); });
    m_LevelLabel = card.Find("Show/Level")->Get<Label>();
    m_Card.ShowFilled(false);
}

void LogBridgeCharSlot::UpdateWindow() {
    // Both the user and the hero are needed; with either missing the card shows as unfilled.
    if (!m_UserData || !m_pCharInvenData) return m_Card.ShowFilled(false);
    m_LevelLabel->SetText(Format("Lv.{0}", Main::m_CharacterManager->GetLevel(m_pCharInvenData->m_CurExp)));
    m_Card.m_BattleRatingLabel->SetText(Format("BP.{0}", m_UserData->m_MaxBattleRating));
    m_Card.m_CharNameLabel->SetText(m_UserData->m_UserName);
    m_Card.m_StarSprite->SetSprite(Format("ui_star{0:00}", m_pCharInvenData->m_CurGrade));
    m_Card.ShowFilled(true);
    m_Card.m_ChangeBtn->GetNode().SetActive(!m_isDie && !m_isOwn);
    const CharTable* kind = m_pCharInvenData->pCHT;
    // Defeat is tested first, so the tombstone replaces whatever model the hero has.
    m_Card.ShowModel(m_isDie ? kTombstone : kind ? kind->m_ModelName : "");
}

void LogBridgeCharSlot::ClickBattleBtn() {
    if (m_UserData && !m_isOwn) Main::m_LogbridgeWindow->ClickBattle(*this);
}

void LogBridgeCharSlot::ClickChar() {
    // A hero without a table record opens no card.
    if (m_pCharInvenData && m_pCharInvenData->pCHT) Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
}

}  // namespace crownlane
