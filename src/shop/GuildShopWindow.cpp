/*
 * Sells the potions and weapons of m_GST on top of ProductShopWindow, which is given the ids of
 * the list and the pop-up. This class supplies the records and, in StartBuy, picks the request
 * that fits the product's kind. The two requests differ in their command alone. Each reply brings
 * the new balances and the index of what was bought, whose count then goes up by one on the
 * client.
 */
#include "shop/GuildShopWindow.h"

#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr ProductShopIds kIds{
    .m_Scroll = 11706, .m_Grid = 11707, .m_Template = 11799, .m_PopUp = 11710, .m_PopUpRow = 11711};
// The hub's panel, beside its sub-panels.
constexpr int kHubSubPanelId = 5500;
constexpr int kCloseId = 11702;
constexpr int kItemTabId = 11703;
constexpr int kWeaponTabId = 11705;
constexpr int kBuyId = 11708;
constexpr int kConfirmId = 11713;
constexpr int kPopUpCloseId = 11714;
constexpr int kForMedals = 4;
constexpr int kFirstPotionKind = 23;
constexpr int kLastPotionKind = 27;
constexpr int kLastWeaponKind = 11;
// Stands in a weapon reply for a buy that brought no weapon.
constexpr int kNoWeapon = -1;

// Potion and weapon replies share this layout: column 1 is the index, 2 the rubies and 3 the
// medals.
void TakeCounters(const ReplyRow& row) {
    const int rubies = row.Int(2);
    const int medals = row.Int(3);
    Main::m_UserData->m_JewelController.SetValue(rubies);
    Main::m_UserData->m_MedalController.SetValue(medals);
}

// Shows the result when it is not OK; true tells the caller to leave the rows of the reply alone.
bool Failed(const ReplyPacket& reply) {
    if (reply.IsOk()) return false;
    ShowText("RES_Potion" + reply.m_Result);
    return true;
}

Routine SendBuy(const char* command, std::string code) {
    // The lambda holds its own copy of the code, so it does not depend on how long the parameter
    // lives while the request is on its way.
    return Main::m_PHPServerLayer->Send(command, [code](RequestPacket& keys) { keys.Add("productId", code); });
}

}  // namespace

GuildShopWindow::GuildShopWindow()
    : ProductShopWindow("GuildShopWindow", kIds, static_cast<int>(GuildShopCategory::Item)) {
    KeepOffBlurStack();
}

void GuildShopWindow::InitGUI() {
    ProductShopWindow::InitGUI();
    // Under the hub, a layout's click would look for its handler in the hub: the buttons are bound here instead.
    m_MainPanel->SetParent(*FindNode(kHubSubPanelId).Parent());
    Bind(kItemTabId, &GuildShopWindow::ClickITemTab);
    Bind(kWeaponTabId, &GuildShopWindow::ClickWeaponTab);
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kBuyId, [this] { ClickBuyBtn(); });
    Bind(kConfirmId, [this] { ClickConfirmBtn(); });
    Bind(kPopUpCloseId, [this] { ConfirmWindowClose(); });
}

const Table<ShopTable>& GuildShopWindow::Records() const { return Main::m_GameTableManager->m_GST; }

// The ranges include both ends: 23 to 27 are potions, 0 to 11 weapons. Kind 5 priced in medals
// goes out as a weapon; kind 5 in another currency, or kind 15, starts nothing.
void GuildShopWindow::StartBuy(const ShopTable& record) {
    // Weapons are sold for medals only; potions for whatever their record asks.
    if (record.gettype >= kFirstPotionKind && record.gettype <= kLastPotionKind) {
        SendAndReceive_BuyGuildPotionPacket(record.googlecode);
        return;
    }
    if (record.needpricetype == kForMedals && record.gettype >= 0 && record.gettype <= kLastWeaponKind) {
        SendAndReceive_BuyGuildWeaponPacket(record.googlecode);
    }
}

void GuildShopWindow::SendAndReceive_BuyGuildPotionPacket(std::string code) {
    Start(SendAndReceive(REQ_BuyGuildPotion(std::move(code))));
}

void GuildShopWindow::SendAndReceive_BuyGuildWeaponPacket(std::string code) {
    Start(SendAndReceive(REQ_BuyGuildWeapon(std::move(code))));
}

Routine GuildShopWindow::REQ_BuyGuildPotion(std::string purchaseCode) {
    return SendBuy("buyguildpotion", std::move(purchaseCode));
}

Routine GuildShopWindow::REQ_BuyGuildWeapon(std::string purchaseCode) {
    return SendBuy("buyguildweapon", std::move(purchaseCode));
}

void GuildShopWindow::RES_buyguildpotion(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int index = row.Int(1);
        // The balances are taken before the lookup, so they are up to date even if the index
        // matches no record.
        TakeCounters(row);
        MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(index);
        if (!item) return;
        ++item->m_CurCnt;
        ShowText(Text::BoughtItem, 1, item->m_ItemName[Main::m_UserData->m_SelectedLanguageIndex]);
    });
}

void GuildShopWindow::RES_buyguildweapon(const ReplyPacket& reply) {
    if (Failed(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int position = row.Int(1);
        TakeCounters(row);
        // A buy without a weapon still brings new balances, so this exit comes after TakeCounters.
        if (position == kNoWeapon) return;
        SpecialWeaponTable* weapon = Main::m_GameTableManager->Find_SWT_Table(position);
        if (!weapon) return;
        ++weapon->m_CurCnt;
        ShowText(Text::BoughtWeapon, weapon->m_Name[Main::m_UserData->m_SelectedLanguageIndex]);
    });
}

}  // namespace crownlane
