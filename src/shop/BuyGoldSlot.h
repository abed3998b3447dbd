#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct ShopTable;

/// One product row of the shop family, in a list or in the pop-up that confirms a buy.
class BuyGoldSlot : public Component {
public:
    void Awake() override;
    void SetData(const ShopTable& record);
    void ClickBtn();
    void SetFocus(bool focused);

    bool m_isUse = false;
    const ShopTable* m_pSHT = nullptr;
    /// What a press on the row does; the pop-up's own row has none.
    std::function<void(BuyGoldSlot&)> m_OnClick;

private:
    Node* m_FocusFrameObj = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Sprite* m_NeedItemTypeSprite = nullptr;
    Label* m_NeedPriceLabel = nullptr;
};

/// The guild shop's rows are the same, over records of GST.
using BuyGuildSlot = BuyGoldSlot;

}  // namespace crownlane
