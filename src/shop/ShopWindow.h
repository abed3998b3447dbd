#pragma once

#include <string>

#include "shop/ProductShopWindow.h"

namespace crownlane {

struct ReplyPacket;

/// The tabs of the shop; a product is on the tab of its record's `Category`.
enum class ShopCategory { Item = 0, Gold = 2 };

/// The shop: gold for rubies, tickets and summon stones for gold, material boxes and potions for rubies.
class ShopWindow : public ProductShopWindow {
public:
    ShopWindow();

    void InitGUI() override;
    void OpenWindow() override;
    void ClickITemTab() { ChangeCategory(static_cast<int>(ShopCategory::Item)); }
    void ClickGoldTab() { ChangeCategory(static_cast<int>(ShopCategory::Gold)); }

    void RES_BuyGold(const ReplyPacket& reply);
    void RES_BuyTicket(const ReplyPacket& reply);
    void RES_BuySummonStone(const ReplyPacket& reply);
    void RES_buymitbox(const ReplyPacket& reply);
    void RES_buypotion(const ReplyPacket& reply);

    /// Plays the rewarded video; its reward comes by mail.
    void ClickShowVideoAd();
    Routine REQ_getvideoadsreward();
    void RES_getvideoadsreward(const ReplyPacket& reply);
    /// Nothing in the game asks for this reward.
    Routine REQ_getadpopreward(std::string campaignname, std::string quantity);
    void RES_getadpopreward(const ReplyPacket& reply);

private:
    const Table<ShopTable>& Records() const override;
    bool CanBuy(const ShopTable& record) const override;
    void StartBuy(const ShopTable& record) override;
};

}  // namespace crownlane
