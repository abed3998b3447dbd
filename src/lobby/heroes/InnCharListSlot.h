#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "lobby/heroes/HeroCardWidgets.h"
#include "lobby/heroes/InnCharListSlotOpenType.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Gauge;
struct ItemCellData;

/// The cell that every list shows a hero in. Its owner adds it to a "HeroCell" or "HeroTile" layout, or to a layout of
/// its own with the same names, and says what a press does.
class InnCharListSlot : public Component {
public:
    /// The cell may be empty, except in the album, whose unknown kinds take no press.
    using OnClick = std::function<void(InnCharListSlot& cell)>;

    explicit InnCharListSlot(InnCharListSlotOpenType openType = InnCharListSlotOpenType::SelectedCharSlot,
                             OnClick onClick = {})
        : m_InnCharListSlotOpenType(openType), m_OnClick(std::move(onClick)) {}

    /// Null empties the cell.
    void SetData(HeroPtr hero);
    /// Shows the hero of a list's row. A row of another kind, or none, changes nothing.
    void UpdateData(const ItemCellData* data);
    void SetOpenType(InnCharListSlotOpenType openType) { m_InnCharListSlotOpenType = openType; }
    void UpdateWindow();
    void SetFocus(bool focused) const;
    /// Dims a hero who cannot be picked now, or is picked already. The cell still takes presses.
    void SetMasked(bool masked) const;
    void ClickChar();

    InnCharListSlotOpenType m_InnCharListSlotOpenType;
    HeroPtr m_pCharInvenData;
    OnClick m_OnClick;

private:
    void Awake() override;
    bool IsAlbumCell() const { return m_InnCharListSlotOpenType == InnCharListSlotOpenType::Collection; }
    bool ShowsHero() const;
    void ShowCardPieces(const CharTable& kind) const;

    HeroCardWidgets m_Card;
    Node* m_FocusObj = nullptr;
    Node* m_UseMarkObj = nullptr;
    Node* m_isLockObj = nullptr;
    Node* m_isMaskObj = nullptr;
    Gauge* m_CharCardGauge = nullptr;
    Label* m_CharCardCntLabel = nullptr;
};

}  // namespace crownlane
