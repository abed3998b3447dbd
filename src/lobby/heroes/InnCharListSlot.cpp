/*
 * Draws one hero in a cell and reports presses to the cell's owner. New data is stored and then
 * drawn at once, through the shared card first and then the marks and the card gauge that belong
 * to the cell. The open type decides whether the cell follows the album's rules and whether it
 * marks party members.
 */
#include "lobby/heroes/InnCharListSlot.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/gui/ItemCellData.h"
#include "tables/CharacterManager.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {
namespace {

constexpr int kPiecesPerCard = 10;

void ShowMark(Node* mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

}  // namespace

void InnCharListSlot::Awake() {
    Node& root = GetNode();
    m_Card = HeroCardWidgets(root);
    m_FocusObj = root.Find("Focus");
    m_UseMarkObj = root.Find("UseMark");
    m_isLockObj = root.Find("Lock");
    m_isMaskObj = root.Find("Mask");
    // The count label is looked up below the gauge, so a layout without the gauge has neither, and
    // drawing tests the gauge alone.
    if (const Node* gauge = root.Find("CharCardGauge")) {
        m_CharCardGauge = gauge->Get<Gauge>();
        m_CharCardCntLabel = gauge->FindBelow<Label>();
    }
    Handle("ClickChar", [this] { ClickChar(); });
}

void InnCharListSlot::SetData(HeroPtr hero) {
    m_pCharInvenData = std::move(hero);
    UpdateWindow();
}

void InnCharListSlot::UpdateData(const ItemCellData* data) {
    // A row that holds a null hero is still a hero row, and it empties the cell.
    if (const HeroPtr* hero = data ? std::get_if<HeroPtr>(&data->m_Row) : nullptr) SetData(*hero);
}

// An album cell needs a kind that is in the album or has at least one piece. With `m_InAlbum` at 0
// and 3 pieces it shows, with both at 0 it is drawn empty.
bool InnCharListSlot::ShowsHero() const {
    const CharTable* kind = m_pCharInvenData ? m_pCharInvenData->pCHT : nullptr;
    return kind && (!IsAlbumCell() || kind->m_InAlbum > 0 || kind->m_CharCardCnt > 0);
}

void InnCharListSlot::UpdateWindow() {
    if (m_CharCardGauge) m_CharCardGauge->SetActive(ShowsHero());
    if (!ShowsHero()) return m_Card.ShowEmpty();

    CharInvenData& hero = *m_pCharInvenData;
    m_Card.Show(hero);
    // The album shows a kind of hero, which has no level or battle point of its own.
    if (IsAlbumCell()) {
        // This has to follow `Show`, which has just filled both labels.
        for (Label* label : {m_Card.m_LevelLabel, m_Card.m_BattlePointLabel}) {
            if (label) label->SetText("");
        }
    }
    // Drawing also writes to the shared hero: `m_Percent` is updated here, with 0 for no options,
    // but only by cells that have the option label.
    if (m_Card.m_EnchantOptionLabel) hero.m_Percent = OptionPercent(hero).value_or(0);
    const bool marksParty = m_InnCharListSlotOpenType == InnCharListSlotOpenType::Inven ||
                            m_InnCharListSlotOpenType == InnCharListSlotOpenType::DeckCharList;
    ShowMark(m_UseMarkObj, marksParty && Main::m_CharacterManager->isExistSelectedChar(hero.m_UniqueIndex));
    ShowMark(m_isLockObj, hero.m_isLock == CharInvenData::kLocked);
    if (m_CharCardGauge) ShowCardPieces(*hero.pCHT);
}

void InnCharListSlot::ShowCardPieces(const CharTable& kind) const {
    // The gauge is either full or empty. 9 pieces give 0 and "9/10", 12 give 1 and "12/10".
    m_CharCardGauge->SetValue(kind.m_CharCardCnt >= kPiecesPerCard ? 1 : 0);
    m_CharCardCntLabel->SetText(Format("{0}/{1}", kind.m_CharCardCnt, kPiecesPerCard));
}

void InnCharListSlot::SetFocus(bool focused) const { ShowMark(m_FocusObj, focused); }

void InnCharListSlot::SetMasked(bool masked) const { ShowMark(m_isMaskObj, masked); }

void InnCharListSlot::ClickChar() {
    // Outside the album an empty cell still reports its press, so the callback must expect a null
    // `m_pCharInvenData`.
    if (m_OnClick && (ShowsHero() || !IsAlbumCell())) m_OnClick(*this);
}

}  // namespace crownlane
