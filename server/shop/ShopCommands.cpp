/*
 * Sells goods for the currencies the player holds. Each purchase names a product, and one of two
 * helpers finds its record, checks its kind and unlock stage and takes the price; the command then
 * adds the goods and replies with the new balances. Ordinary products are paid in the currency
 * fixed for their goods, guild products in the one their record names. Turning gold into tickets
 * uses no product, only a count and a unit price.
 */
#include <algorithm>
#include <optional>

#include "server/core/Commands.h"
#include "server/shop/Digits.h"
#include "tables/data/ShopRules.h"

namespace crownlane::server {
namespace {

/// A run of `ShopTable::gettype` values that one command sells, and what they are paid in.
struct Goods {
    // Both ends belong to the run.
    int m_First;
    int m_Last;
    Currency m_PaidIn;
};

constexpr Goods kGold{1, 1, Currency::Ruby};
constexpr Goods kTickets{3, 3, Currency::Gold};
constexpr Goods kStones{4, 8, Currency::Gold};
constexpr Goods kMaterialBoxes{9, 18, Currency::Ruby};
constexpr Goods kPotions{20, 22, Currency::Ruby};

// The replies carry neither the material of a box nor these amounts: the client knows them.
constexpr int kFirstBoxMaterial = 88;
constexpr int kMaterialsPerBox = 10;
constexpr int kPotionsPerPurchase = 1;

// A price type without a currency here gives no value, and the guild purchase is then refused.
std::optional<Currency> PriceCurrency(int priceType) {
    switch (priceType) {
        case 1: return Currency::Gold;
        case 2: return Currency::Ruby;
        case 4: return Currency::Medal;
        default: return std::nullopt;
    }
}

/// Takes the price of the request's product, which must be of these goods and on sale to the player.
const ShopTable& PayFor(Call& call, const Goods& goods) {
    for (const ShopTable& product : call.tables.m_SHT) {
        if (product.googlecode != call.Text("productId")) continue;
        // Without this check a command could be sent the product of another one and would read its
        // kind and amount as its own.
        Require(product.gettype >= goods.m_First && product.gettype <= goods.m_Last);
        Require(product.m_UnlockStageIndex <= call.account.m_Progress.m_MaxClearNormalStage);
        call.account.Pay(goods.m_PaidIn, product.needprice);
        return product;
    }
    throw Refusal();
}

Reply BuyGold(Call& call) {
    const int gold = PayFor(call, kGold).getvalue;
    call.account.Grant(Currency::Gold, gold);
    return Row("", gold, call.account.Gold(), call.account.Rubies());
}

Reply BuyTicket(Call& call) {
    // The limit is tested before the purchase, so a player at exactly the limit may still buy and
    // end above it.
    Require(call.account.Balance(Currency::Ticket) <= kMostHeldTickets);
    const int tickets = PayFor(call, kTickets).getvalue;
    call.account.Grant(Currency::Ticket, tickets);
    return Row("", tickets, call.account.Balance(Currency::Ticket), call.account.Gold());
}

Reply GoldToTicket(Call& call) {
    const int most = AffordableTickets(call.account.Gold(), kTicketMakerPrice);
    // When no ticket is affordable the upper end is still 1, which keeps the range valid; a
    // request for one ticket then goes on to the payment.
    const int tickets = Digits(call, "BuyTicketCnt", 1, std::max(most, 1));
    // The product is widened first, since tickets times price may not fit an int.
    call.account.Pay(Currency::Gold, std::int64_t{tickets} * kTicketMakerPrice);
    call.account.Grant(Currency::Ticket, tickets);
    return Row("", call.account.Gold(), call.account.Balance(Currency::Ticket), tickets);
}

constexpr int kFirstGuildPotion = 23;
constexpr int kLastGuildPotion = 27;
// A guild potion of kind k is the material potion of kind k - 3.
constexpr int kGuildPotionToMaterialKind = 3;
constexpr int kWeaponCount = 12;

/// Takes the price of the guild product in whatever currency its record names, once the kind is right.
const ShopTable& PayForGuildProduct(Call& call, int first, int last, bool medalsOnly) {
    const ShopTable* product = call.tables.m_GST.FindIf(
        [&call](const ShopTable& record) { return record.googlecode == call.Text("productId"); });
    // FindIf yields a null pointer when no product matches, so the pointer is tested before its
    // fields.
    Require(product && product->gettype >= first && product->gettype <= last);
    Require(product->m_UnlockStageIndex <= call.account.m_Progress.m_MaxClearNormalStage);
    const std::optional<Currency> paidIn = PriceCurrency(product->needpricetype);
    Require(paidIn && (!medalsOnly || *paidIn == Currency::Medal));
    call.account.Pay(*paidIn, product->needprice);
    return *product;
}

Reply BuyGuildPotion(Call& call) {
    const int kind = PayForGuildProduct(call, kFirstGuildPotion, kLastGuildPotion, false).gettype;
    // Kind 25 looks for the material of item type 22, and the range 23 to 27 maps to 20 to 24.
    const MaterialItemTable* item = call.tables.m_MIT.FindIf(
        [kind](const MaterialItemTable& record) { return record.m_ItemType == kind - kGuildPotionToMaterialKind; });
    Require(item != nullptr);
    call.account.m_Belongings.m_Materials.Add(item->m_iIndex, kPotionsPerPurchase);
    return Row("", item->m_iIndex, call.account.Rubies(), call.account.Balance(Currency::Medal));
}

Reply BuyGuildWeapon(Call& call) {
    // For weapons the product's kind is itself the weapon's index, 0 to 11, and only products
    // priced in medals pass.
    const int weapon = PayForGuildProduct(call, 0, kWeaponCount - 1, true).gettype;
    call.account.m_Belongings.m_Weapons.Add(weapon);
    return Row("", weapon, call.account.Rubies(), call.account.Balance(Currency::Medal));
}

Reply BuySummonStone(Call& call) {
    const ShopTable& product = PayFor(call, kStones);
    // Stones are counted from 0 while their kinds start at 4, so kind 6 is stone 2.
    const int stone = product.gettype - kStones.m_First;
    Counts& stones = call.account.m_Belongings.m_SummonStones;
    stones.Add(stone, product.getvalue);
    return Row("", stone, product.getvalue, stones, call.account.Gold());
}

Reply BuyMaterialBox(Call& call) {
    const int box = PayFor(call, kMaterialBoxes).gettype - kMaterialBoxes.m_First;
    // Kind 12 is box 3 and adds ten of material 91, so the box materials must stay consecutive and
    // in the order of the kinds.
    call.account.m_Belongings.m_Materials.Add(kFirstBoxMaterial + box, kMaterialsPerBox);
    return Row("", box, call.account.Rubies());
}

Reply BuyPotion(Call& call) {
    const int kind = PayFor(call, kPotions).gettype;
    // The first material of the bought kind is the one given.
    for (const MaterialItemTable& item : call.tables.m_MIT) {
        if (item.m_ItemType != kind) continue;
        call.account.m_Belongings.m_Materials.Add(item.m_iIndex, kPotionsPerPurchase);
        return Row("", item.m_iIndex, call.account.Rubies());
    }
    return Refuse();
}

}  // namespace

void AddShopCommands(Commands& commands) {
    commands.m_Game.insert({
        {"buygold", BuyGold},
        {"buyticket", BuyTicket},
        {"buysummonstone", BuySummonStone},
        {"buymitbox", BuyMaterialBox},
        {"buypotion", BuyPotion},
        {"goldtoticket", GoldToTicket},
        {"buyguildpotion", BuyGuildPotion},
        {"buyguildweapon", BuyGuildWeapon},
    });
}

}  // namespace crownlane::server
