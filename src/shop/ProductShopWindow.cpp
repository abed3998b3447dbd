/*
 * Runs the part that shops of this family share: listing products, selecting a row, checking the
 * price and confirming the buy. UpdateItemList fills pooled rows from the table that a derived
 * shop supplies, and a tap on a row sets m_CurSelectedItemSlot. ClickBuyBtn checks that selection
 * and opens the pop-up, whose confirm hands the same record to the derived StartBuy. The
 * m_SentBuyGoldPacket flag, held by SendAndReceive, keeps a second confirm from starting another
 * buy.
 */
#include "shop/ProductShopWindow.h"

#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/gui/BlurPanelManager.h"
#include "net/UserData.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

constexpr int kForGold = 1;
constexpr int kForRubies = 2;

}  // namespace

void ShopBuyPopUpWindow::InitGUI(const GuiComponent& shop, int panelId, int rowId) {
    m_MainPanel = &shop.FindNode(panelId);
    m_CurSelectItemSlot = &shop.Find<BuyGoldSlot>(rowId);
    m_MainPanel->SetActive(false);
}

void ShopBuyPopUpWindow::OpenWindow(const BuyGoldSlot& row) {
    // The blur entry is added only when the pop-up was hidden, so opening it twice still leaves
    // one entry for CloseWindow to remove.
    if (!m_isVisible) Main::m_BlurPanelManager->AddBlurPanel(*m_MainPanel);
    if (row.m_pSHT) m_CurSelectItemSlot->SetData(*row.m_pSHT);
    m_isVisible = true;
    m_MainPanel->SetActive(true);
}

void ShopBuyPopUpWindow::CloseWindow() {
    // Mirrors OpenWindow: closing a pop-up that is already hidden removes no blur entry.
    if (m_isVisible) Main::m_BlurPanelManager->RemoveBlurPanel(*m_MainPanel);
    m_isVisible = false;
    m_MainPanel->SetActive(false);
}

void ProductShopWindow::InitGUI() {
    m_Slots.InitGUI(*this, m_Ids.m_Scroll, m_Ids.m_Grid, m_Ids.m_Template);
    // The pop-up's InitGUI looks up this component under the same id, so it has to be added before
    // that call.
    FindNode(m_Ids.m_PopUpRow).Add<BuyGoldSlot>();
    m_ShopBuyPopUpWindow.InitGUI(*this, m_Ids.m_PopUp, m_Ids.m_PopUpRow);
    Handle("ClickBuyBtn", [this] { ClickBuyBtn(); });
    Handle("ClickConfirmBtn", [this] { ClickConfirmBtn(); });
    Handle("ConfirmWindowClose", [this] { ConfirmWindowClose(); });
}

void ProductShopWindow::OpenWindow() {
    Window::OpenWindow();
    UpdateItemList();
    ClearSelection();
}

void ProductShopWindow::GoBack() {
    // Going back peels off one layer at a time: the first call closes the pop-up, the next one the
    // shop.
    if (m_ShopBuyPopUpWindow.m_isVisible) return ConfirmWindowClose();
    CloseWindow();
}

void ProductShopWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void ProductShopWindow::ChangeCategory(int category) {
    // The selection points into the pooled rows, so it is dropped before they are cleared and
    // reused; the second call takes the focus off the rows of the new tab.
    ClearSelection();
    m_iCurCategory = category;
    UpdateItemList();
    ClearSelection();
}

void ProductShopWindow::UpdateItemList() {
    m_Slots.ClearList();
    const int cleared = Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex;
    // Rows keep the table's order: the grid lays them out as they come.
    for (const ShopTable& record : Records()) {
        // The unlock stage itself counts as reached: a record that unlocks at 50 is hidden while
        // cleared is 49 and listed at 50.
        if (record.Category != m_iCurCategory || cleared < record.m_UnlockStageIndex) continue;
        BuyGoldSlot& row = m_Slots.GetEmptySlot();
        row.m_OnClick = [this](BuyGoldSlot& clicked) { ClickItemSlot(clicked); };
        row.SetData(record);
    }
    m_Slots.Drawn();
}

void ProductShopWindow::ClearSelection() {
    m_CurSelectedItemSlot = nullptr;
    for (BuyGoldSlot* row : m_Slots.Slots()) row->SetFocus(false);
}

void ProductShopWindow::ClickItemSlot(BuyGoldSlot& row) {
    m_CurSelectedItemSlot = &row;
    for (BuyGoldSlot* other : m_Slots.Slots()) other->SetFocus(other == &row);
}

bool ProductShopWindow::CanBuy(const ShopTable& record) const {
    const UserData& data = *Main::m_UserData;
    // Each test covers one price type; a record with another type passes both.
    if (record.needpricetype == kForGold && !data.m_GoldController.isEnoughValue(record.needprice)) {
        ShowText(Text::NotEnoughGold);
        return false;
    }
    if (record.needpricetype == kForRubies && !data.m_JewelController.isEnoughValue(record.needprice)) {
        ShowText(Text::NotEnoughRubies);
        return false;
    }
    return true;
}

void ProductShopWindow::ClickBuyBtn() {
    if (!m_CurSelectedItemSlot || !m_CurSelectedItemSlot->m_pSHT) return;
    if (!CanBuy(*m_CurSelectedItemSlot->m_pSHT)) return;
    m_ShopBuyPopUpWindow.OpenWindow(*m_CurSelectedItemSlot);
}

void ProductShopWindow::ClickConfirmBtn() {
    // Nothing tells the player that a buy still in flight, or a product without a command, started nothing.
    if (!m_SentBuyGoldPacket && m_CurSelectedItemSlot && m_CurSelectedItemSlot->m_pSHT) {
        StartBuy(*m_CurSelectedItemSlot->m_pSHT);
    }
    m_ShopBuyPopUpWindow.CloseWindow();
}

// The request is a by-value parameter, so the coroutine keeps it alive while suspended. Until it
// ends the flag stays set, and ClickConfirmBtn then closes the pop-up without starting a buy.
Routine ProductShopWindow::SendAndReceive(Routine request) {
    m_SentBuyGoldPacket = true;
    co_await request;
    m_SentBuyGoldPacket = false;
}

}  // namespace crownlane
