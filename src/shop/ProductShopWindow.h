#pragma once

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "shop/BuyGoldSlot.h"
#include "tables/data/Table.h"

namespace crownlane {

struct ShopTable;

/// The pop-up that confirms a buy. It is a panel of its shop's layout, and shows the chosen product in a row of its
/// own.
class ShopBuyPopUpWindow {
public:
    void InitGUI(const GuiComponent& shop, int panelId, int rowId);
    void OpenWindow(const BuyGoldSlot& row);
    void CloseWindow();

    Node* m_MainPanel = nullptr;
    BuyGoldSlot* m_CurSelectItemSlot = nullptr;
    bool m_isVisible = false;
};

/// The GUI ids that a shop of the family names in its layout.
struct ProductShopIds {
    int m_Scroll;
    int m_Grid;
    int m_Template;
    int m_PopUp;
    int m_PopUpRow;
};

/// The shop family: the products of a table on tabs, as pooled rows in table order; a row is selected, the buy button
/// checks the price and opens the pop-up, and its confirm starts the product's command, one at a time.
class ProductShopWindow : public Window {
public:
    void InitGUI() override;
    /// Lists the current tab afresh, without a selection.
    void OpenWindow() override;
    void GoBack() override;
    void Update() override;

    void ClickItemSlot(BuyGoldSlot& row);
    void ClickBuyBtn();
    void ClickConfirmBtn();
    void ConfirmWindowClose() { m_ShopBuyPopUpWindow.CloseWindow(); }

    const BuyGoldSlot* m_CurSelectedItemSlot = nullptr;
    int m_iCurCategory = 0;
    /// A buy of this window is in flight.
    bool m_SentBuyGoldPacket = false;
    ShopBuyPopUpWindow m_ShopBuyPopUpWindow;

protected:
    ProductShopWindow(std::string layout, ProductShopIds ids, int firstCategory)
        : Window(std::move(layout)), m_iCurCategory(firstCategory), m_Ids(ids) {}

    void ChangeCategory(int category);
    /// Starts the product's command, or nothing for a product that has none.
    virtual void StartBuy(const ShopTable& record) = 0;
    /// Whether the player may buy it; a refusal has shown its text.
    virtual bool CanBuy(const ShopTable& record) const;
    /// Runs a buy with the in-flight flag set from its start to its end.
    Routine SendAndReceive(Routine request);

private:
    virtual const Table<ShopTable>& Records() const = 0;
    void UpdateItemList();
    void ClearSelection();

    ProductShopIds m_Ids;
    PooledList<BuyGoldSlot> m_Slots;
};

}  // namespace crownlane
