/*
 * Shows one product record: its picture, its name in the player's language and its price with the
 * icon of the currency. SetData fills the row and keeps a pointer to the record, which must
 * therefore live as long as the row refers to it. A press runs m_OnClick, so the owner of the row
 * decides what it does.
 */
#include "shop/BuyGoldSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

constexpr int kForGold = 1;
constexpr int kForRubies = 2;
constexpr int kForMedals = 4;

const char* CurrencyIcon(int priceType) {
    switch (priceType) {
        case kForGold: return "loby_icon_coin";
        case kForRubies: return "loby_icon_ruby";
        case kForMedals: return "loby_icon_medal";
        // Null tells SetData that this currency has no icon.
        default: return nullptr;
    }
}

}  // namespace

void BuyGoldSlot::Awake() {
    Node& row = GetNode();
    // The focus frame may be absent; SetFocus then does nothing.
    m_FocusFrameObj = row.Find("Focus");
    m_ItemImageSprite = &FindPart<Sprite>(row, "Image");
    m_ItemNameLabel = &FindPart<Label>(row, "Name");
    m_NeedItemTypeSprite = &FindPart<Sprite>(row, "Price/Icon");
    m_NeedPriceLabel = &FindPart<Label>(row, "Price/Amount");
    Handle("ClickBtn", [this] { ClickBtn(); });
}

void BuyGoldSlot::SetData(const ShopTable& record) {
    m_pSHT = &record;
    m_ItemImageSprite->SetSprite(record.ShopImageName);
    m_ItemNameLabel->SetText(record.itemname[Main::m_UserData->m_SelectedLanguageIndex]);
    // A price in another currency leaves the icon and the amount as they were.
    if (const char* icon = CurrencyIcon(record.needpricetype)) {
        m_NeedItemTypeSprite->SetSprite(icon);
        m_NeedPriceLabel->SetText(Format("{0}", record.needprice));
    }
}

void BuyGoldSlot::ClickBtn() {
    // Calling an empty std::function throws, so a row without a handler stops here.
    if (m_OnClick) m_OnClick(*this);
}

void BuyGoldSlot::SetFocus(bool focused) {
    if (m_FocusFrameObj) m_FocusFrameObj->SetActive(focused);
}

}  // namespace crownlane
