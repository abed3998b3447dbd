#pragma once

#include <string>

#include "shop/ProductShopWindow.h"

namespace crownlane {

struct ReplyPacket;

/// The tabs of the guild shop; a product is on the tab of its record's `Category`.
enum class GuildShopCategory { Item = 0, Weapon = 1 };

/// The clan hub's shop of potions and special weapons. Its panel lies in the hub's, so that closing the hub hides it.
class GuildShopWindow : public ProductShopWindow {
public:
    GuildShopWindow();

    void InitGUI() override;
    void ClickITemTab() { ChangeCategory(static_cast<int>(GuildShopCategory::Item)); }
    void ClickWeaponTab() { ChangeCategory(static_cast<int>(GuildShopCategory::Weapon)); }

    /// Each runs its request to its end with the buy marked as in flight.
    void SendAndReceive_BuyGuildPotionPacket(std::string code);
    void SendAndReceive_BuyGuildWeaponPacket(std::string code);
    Routine REQ_BuyGuildPotion(std::string purchaseCode);
    Routine REQ_BuyGuildWeapon(std::string purchaseCode);

    void RES_buyguildpotion(const ReplyPacket& reply);
    void RES_buyguildweapon(const ReplyPacket& reply);

private:
    const Table<ShopTable>& Records() const override;
    void StartBuy(const ShopTable& record) override;
};

}  // namespace crownlane
