/*
 * Lets the player choose how many pieces of one material to turn into gold, and shows the price as
 * the count changes. OpenWindow stores the record and passes its owned count to the base popup;
 * the button starts a request with the chosen count. The reply handler then writes the remaining
 * count and the gold balance it received, refreshes the inventory and closes. OpenWindow has to
 * come before drawing, request and reply, because they all read m_pMIT.
 */
#include "items/materials/SellMaterialWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/MaterialItemManager.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/materials/MaterialInvenSlot.h"
#include "items/materials/MaterialInvenWindow.h"
#include "net/PHPServerLayer.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCellId = 3601;
constexpr int kExplainId = 3602;
constexpr int kCountId = 3604;
constexpr int kSliderId = 3605;
constexpr int kPriceId = 3607;
constexpr int kButtonId = 3608;

}  // namespace

SellMaterialWindow::SellMaterialWindow() : CountPopupWindow("SellMaterialWindow", {kCountId, kSliderId, kButtonId}) {}

void SellMaterialWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    FindNode(kCellId).Add<MaterialInvenSlot>();
    Bind(kButtonId, &SellMaterialWindow::ClicBtn);
}

void SellMaterialWindow::OpenWindow(const MaterialItemTable& item) {
    // Only the address is kept, so the record must outlive its use here. It is set before OpenOn
    // so that a redraw finds the new material.
    m_pMIT = &item;
    FindNode(kCellId).Get<MaterialInvenSlot>()->SetData(item, MaterialInvenSlotOpenType::Sell);
    OpenOn(item.m_iIndex, item.m_CurCnt, item.m_CurCnt);
}

void SellMaterialWindow::UpdateWindow() {
    m_CountLabel->SetText(Format("{0}", m_CurSellCnt));
    // The unit price depends on the grade: 3 pieces at 500 each show a total of 1500.
    Find<Label>(kPriceId).SetText(Format("{0:N0}", m_CurSellCnt * UnitSellPrice(m_pMIT->m_Grade)));
    Find<Label>(kExplainId).SetText(InLanguage(m_pMIT->m_Explain));
}

void SellMaterialWindow::ClicBtn() { Start(REQ_SellMaterial()); }

Routine SellMaterialWindow::REQ_SellMaterial() {
    // Index and count are captured by value, so moving the slider later cannot change what this
    // request carries.
    const auto fill = [item = m_pMIT->m_iIndex, count = m_CurSellCnt](RequestPacket& keys) {
        keys.Add("MITIndex", item).Add("sellcnt", std::to_string(count));
        // Counted whatever the reply, once the request is built.
        Main::m_AchievementListWindow->AddAchievementCnt(kMaterialsSold, count);
    };
    return Main::m_PHPServerLayer->Send("sellmaterial", fill, kDropWhenBusy);
}

void SellMaterialWindow::RES_SellMaterial(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int count = row.Count(1);
        const std::int64_t gold = row.Long(3);
        // m_pMIT is const, so the writable record is looked up by its index. If none is found, the
        // count is skipped but the gold is still set and the window still closes.
        if (MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(m_pMIT->m_iIndex))
            item->m_CurCnt = count;
        // Runs after the count is stored, so that the total and the inventory window are refreshed
        // from the new value.
        Main::m_MaterialItemManager->UpdateTotalMITCnt();
        Main::m_MaterialInvenWindow->UpdateWindow();
        Main::m_UserData->m_GoldController.SetValue(gold);
        CloseWindow();
    });
}

}  // namespace crownlane
