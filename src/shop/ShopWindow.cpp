/*
 * Sells the products of the shop table and applies the server's replies to the player's data. The
 * base class handles the list, the selection and the pop-up; this class supplies the records, adds
 * a ticket limit and picks the command for a product from kProductLines. Each RES_ method reads
 * the columns of its reply, stores the new balances and reports the purchase. The rewarded video
 * also passes through here: RewardAds plays it, and once it is rewarded asks this window to
 * request the reward.
 */
#include "shop/ShopWindow.h"

#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/RewardAds.h"
#include "shop/summon/SummonStoneManager.h"
#include "social/mail/MailBoxWindow.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ShopRules.h"

namespace crownlane {

namespace {

constexpr ProductShopIds kIds{
    .m_Scroll = 5006, .m_Grid = 5007, .m_Template = 5099, .m_PopUp = 5010, .m_PopUpRow = 5011};
// These repeat the price types that ProductShopWindow::CanBuy tests, and the two sets must stay
// equal, or a product would be checked against one currency and matched to a command of another.
constexpr int kForGold = 1;
constexpr int kForRubies = 2;
// The kinds are values of a record's gettype. The first and last kinds of a range both belong to
// it; 2 and 19 fall between the ranges and have no command.
constexpr int kGoldKind = 1;
constexpr int kTicketKind = 3;
constexpr int kFirstStoneKind = 4;
constexpr int kLastStoneKind = 8;
constexpr int kFirstBoxKind = 9;
constexpr int kLastBoxKind = 18;
constexpr int kFirstPotionKind = 20;
constexpr int kLastPotionKind = 22;
// A box of kind b holds ten of the material b + 88.
constexpr int kFirstBoxMaterial = 88;
constexpr int kMaterialsPerBox = 10;
constexpr int kVideoAdId = 5016;
constexpr const char* kTooManyVideos = "4";
constexpr const char* kVideoTooSoon = "5";

bool Within(int kind, int first, int last) { return kind >= first && kind <= last; }

/// The kinds of product that one command sells, and what they are paid in; other products have no command.
struct ProductLine {
    int m_PriceType;
    int m_First;
    int m_Last;
    Routine (PHPServerLayer::*m_Request)(std::string);
};

// A product must match both the price type and the kind. Kind 6 paid in gold goes to
// REQ_SummonStone, while kind 6 paid in rubies matches no line. The ranges do not overlap, so the
// order of the lines is free; a new kind needs a line here before it can be bought.
constexpr ProductLine kProductLines[] = {
    {kForRubies, kGoldKind, kGoldKind, &PHPServerLayer::REQ_BuyGold},
    {kForGold, kTicketKind, kTicketKind, &PHPServerLayer::REQ_BuyTicket},
    {kForGold, kFirstStoneKind, kLastStoneKind, &PHPServerLayer::REQ_SummonStone},
    {kForRubies, kFirstBoxKind, kLastBoxKind, &PHPServerLayer::REQ_buymitbox},
    {kForRubies, kFirstPotionKind, kLastPotionKind, &PHPServerLayer::REQ_BuyPotion},
};

/// A result other than "1" shows the command's label and the code.
bool Failed(const ReplyPacket& reply, const std::string& label) {
    // True means that the player has already seen the failure, so the callers simply return and
    // leave the balances as they were.
    if (reply.IsOk()) return false;
    ShowText(label + reply.m_Result);
    return true;
}

void ShowMaterialBought(int index, int count) {
    MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(index);
    if (!item) return;
    // The box and potion replies bring the rubies left but no material total, so the count is
    // added locally: 15 held and a box of 10 gives 25. An index without a record changes nothing
    // and shows no text.
    item->m_CurCnt += count;
    ShowText(Text::BoughtItem, count, item->m_ItemName[Main::m_UserData->m_SelectedLanguageIndex]);
}

}  // namespace

ShopWindow::ShopWindow() : ProductShopWindow("ShopWindow", kIds, static_cast<int>(ShopCategory::Item)) {}

void ShopWindow::InitGUI() {
    ProductShopWindow::InitGUI();
    Handle("ClickITemTab", [this] { ClickITemTab(); });
    Handle("ClickGoldTab", [this] { ClickGoldTab(); });
    Bind(kVideoAdId, &ShopWindow::ClickShowVideoAd);
}

void ShopWindow::OpenWindow() {
    ProductShopWindow::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::SHOP);
}

const Table<ShopTable>& ShopWindow::Records() const { return Main::m_GameTableManager->m_SHT; }

bool ShopWindow::CanBuy(const ShopTable& record) const {
    // The ticket limit comes before the price, so a player above it reads about the tickets even
    // when the gold is short as well.
    if (record.gettype == kTicketKind && Main::m_UserData->m_RaidTicketController.GetValue() > kMostHeldTickets) {
        ShowText(Text::TooManyTickets);
        return false;
    }
    return ProductShopWindow::CanBuy(record);
}

void ShopWindow::StartBuy(const ShopTable& record) {
    for (const ProductLine& line : kProductLines) {
        if (record.needpricetype != line.m_PriceType || !Within(record.gettype, line.m_First, line.m_Last)) continue;
        // The line's member pointer is called on the server layer with the record's googlecode,
        // which tells the server what is bought. Wrapping the request in SendAndReceive holds the
        // in-flight flag until it ends. The return stops at the first match, so one confirm sends
        // one command.
        Start(SendAndReceive((Main::m_PHPServerLayer->*line.m_Request)(record.googlecode)));
        return;
    }
}

void ShopWindow::RES_BuyGold(const ReplyPacket& reply) {
    if (Failed(reply, "RES_BuyGold ")) return;
    // Kept outside the loop because the text follows after it: the balances are set per row, but
    // the message appears once, with the amount of the last row.
    int bought = 0;
    reply.ForEachRow([&bought](const ReplyRow& row) {
        const int gold = row.Int(1);
        const std::int64_t total = row.Long(2);
        const int rubies = row.Int(3);
        bought = gold;
        Main::m_UserData->m_GoldController.SetValue(total);
        Main::m_UserData->m_JewelController.SetValue(rubies);
    });
    ShowText(Text::BoughtGold, bought);
}

void ShopWindow::RES_BuyTicket(const ReplyPacket& reply) {
    if (Failed(reply, "RES_BuyTicket ")) return;
    reply.ForEachRow([](const ReplyRow& row) {
        // Column 1 is the number just bought and serves the message alone; column 2 is the new
        // total, which replaces the held tickets. With 3 held and 5 bought, the row would bring 5
        // and 8.
        const int tickets = row.Int(1);
        const int total = row.Int(2);
        const std::int64_t gold = row.Long(3);
        Main::m_UserData->m_RaidTicketController.SetValue(total);
        Main::m_UserData->m_GoldController.SetValue(gold);
        ShowText(Text::BoughtTickets, tickets);
    });
}

void ShopWindow::RES_BuySummonStone(const ReplyPacket& reply) {
    if (Failed(reply, "RES_BuySummonStone ")) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int stone = row.Int(1);
        const int count = row.Int(2);
        const std::string& stones = row.Text(3);
        const std::int64_t gold = row.Long(4);
        // The text covers the stone counts as the server has them, so count is not added to them;
        // it appears in the message only.
        Main::m_UserData->m_SummonStoneManager->LoadStatString(stones);
        Main::m_UserData->m_GoldController.SetValue(gold);
        // The lookup may find no record. The stones and the gold are stored by then, so just the
        // message is left out.
        if (const SummonStoneTable* record = Main::m_GameTableManager->Find_SUT_Table(stone)) {
            ShowText(Text::BoughtItem, count, record->m_Name[Main::m_UserData->m_SelectedLanguageIndex]);
        }
    });
}

void ShopWindow::RES_buymitbox(const ReplyPacket& reply) {
    if (Failed(reply, "RES_buymitbox ")) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int box = row.Int(1);
        const int rubies = row.Int(2);
        Main::m_UserData->m_JewelController.SetValue(rubies);
        // The reply names the box by its kind, which the offset turns into a material: box 9 gives
        // 97 and box 18 gives 106.
        ShowMaterialBought(box + kFirstBoxMaterial, kMaterialsPerBox);
    });
}

void ShopWindow::RES_buypotion(const ReplyPacket& reply) {
    if (Failed(reply, "RES_Potion")) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int item = row.Int(1);
        const int rubies = row.Int(2);
        Main::m_UserData->m_JewelController.SetValue(rubies);
        // A potion's column 1 is already the index of the material, so it needs no offset, and a
        // buy yields one piece.
        ShowMaterialBought(item, 1);
    });
}

// This starts the video and no more. The request for the reward comes later, from
// RewardAds::OnAdRewarded.
void ShopWindow::ClickShowVideoAd() { Main::m_RewardAds->ShowRewardAds(); }

Routine ShopWindow::REQ_getvideoadsreward() { return Main::m_PHPServerLayer->Send("getvideoadsreward"); }

void ShopWindow::RES_getvideoadsreward(const ReplyPacket& reply) {
    // The reward comes by mail, so no currency changes here; the lobby's mail badge counts it at once.
    if (reply.m_Result == kResultFailed) return ShowText("");
    // Both refusals share one text. They are tested before IsOk because that check returns without
    // a word for the remaining results.
    if (reply.m_Result == kTooManyVideos || reply.m_Result == kVideoTooSoon) return ShowText(Text::AdRewardUnavailable);
    if (!reply.IsOk()) return;
    ShowText(Text::AdRewardMailed);
    Start(Main::m_MailBoxWindow->REQ_GetMailList());
}

Routine ShopWindow::REQ_getadpopreward(std::string campaignname, std::string quantity) {
    // The strings are captured by value, so the lambda does not depend on parameters that end with
    // this call.
    return Main::m_PHPServerLayer->Send("getadpopreward", [campaignname, quantity](RequestPacket& keys) {
        keys.Add("campaignname", campaignname).Add("quantity", quantity);
    });
}

void ShopWindow::RES_getadpopreward(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    // A result that is neither a failure nor a success passes silently.
    if (reply.IsOk()) ShowText(Text::AdRewardMailed);
}

}  // namespace crownlane
