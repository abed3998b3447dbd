/*
 * Drives a count popup that trades summon stones of one kind for gold. OpenWindow fills the
 * picture and text and starts the count, UpdateWindow prices the current choice, and the button
 * sends stone index and count. The reply supplies the new gold balance, the stone state and the
 * figures for the message, so nothing is deducted locally when the button is pressed.
 */
#include "items/materials/SellSummonStoneWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "net/PHPServerLayer.h"
#include "shop/summon/SummonStoneManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kImageId = 1701;
constexpr int kExplainId = 1702;
constexpr int kCountId = 1704;
constexpr int kSliderId = 1705;
constexpr int kPriceId = 1707;
constexpr int kButtonId = 1708;

}  // namespace

SellSummonStoneWindow::SellSummonStoneWindow()
    : CountPopupWindow("SellSummonStoneWindow", {kCountId, kSliderId, kButtonId}) {}

void SellSummonStoneWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    Bind(kButtonId, &SellSummonStoneWindow::ClicBtn);
}

void SellSummonStoneWindow::OpenWindow(const SummonStoneTable& stone) {
    m_pSUT = &stone;
    // Sprite names count from one while table indexes are shifted down by one: index 0 uses
    // "item_feather_1".
    Find<Sprite>(kImageId).SetSprite(Format("item_feather_{0}", stone.m_iIndex + 1));
    Find<Label>(kExplainId).SetText(InLanguage(stone.m_Exp));
    // Comes after m_pSUT is set, since UpdateWindow prices the stone through that pointer.
    OpenOn(stone.m_iIndex, stone.m_CurCnt, stone.m_CurCnt);
}

void SellSummonStoneWindow::UpdateWindow() {
    m_CountLabel->SetText(Format("{0}", m_CurSellCnt));
    // The unit price is looked up by the stone's index, not by a grade: 4 stones at 250 each show
    // 1000.
    Find<Label>(kPriceId).SetText(Format("{0:N0}", m_CurSellCnt * SummonStoneSellPrice(m_pSUT->m_iIndex)));
}

void SellSummonStoneWindow::ClicBtn() { Start(REQ_SellSummonStone()); }

Routine SellSummonStoneWindow::REQ_SellSummonStone() {
    // The values are copied into the closure, so the request keeps the count chosen at the click
    // even if the window changes afterwards.
    const auto fill = [stone = m_pSUT->m_iIndex, count = m_CurSellCnt](RequestPacket& keys) {
        keys.Add("SummonStoneIndex", stone).Add("sellcnt", std::to_string(count));
    };
    return Main::m_PHPServerLayer->Send("sellsummonstone", fill, kDropWhenBusy);
}

void SellSummonStoneWindow::RES_SellSummonStone(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::int64_t gold = row.Long(1);
        const std::string stones = row.Text(2);
        // The stone index, count and earnings for the message come from the reply, not from the
        // slider or m_pSUT.
        const int index = row.Int(3), count = row.Int(4), earned = row.Int(5);
        Main::m_UserData->m_GoldController.SetValue(gold);
        // The stone state is loaded from the reply's text; this window does not write m_CurCnt
        // itself.
        Main::m_UserData->m_SummonStoneManager->LoadStatString(stones);
        // An index without a record only loses the message. Gold and stones are already updated,
        // and the window still closes.
        if (const SummonStoneTable* stone = Main::m_GameTableManager->Find_SUT_Table(index)) {
            ShowText(Text::SummonStonesSold, InLanguage(stone->m_Name), count, earned);
        }
        CloseWindow();
    });
}

}  // namespace crownlane
