#pragma once

#include <string_view>

#include "items/common/CountPopupWindow.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

class MaterialInvenSlot;
struct ReplyPacket;

/// Refines ore into materials, and now and then rubies, for gold by the piece. It keeps the count chosen as long as
/// it is open, and only its close button closes it.
class RefiningWindow : public CountPopupWindow {
public:
    RefiningWindow();

    void InitGUI() override;
    void OpenWindow(const MaterialItemTable& ore);
    void UpdateWindow() override;
    /// The slider's callback, under the name the refining window gives it.
    void ChangeRefineItemCntSlider() { ChangeItemCntSlider(); }
    void ClickRefineBtn();

    Routine REQ_Refining();
    void RES_Refining(const ReplyPacket& reply);
    /// Adds the gains of a result list, by position, to the owned counts.
    static void UpdateMaterialItemCnts(std::string_view results);

    const MaterialItemTable* m_pMIT = nullptr;
    /// Gold for each piece and grade.
    int m_ServerRefinePrice = 1000;
    /// The pieces chosen: the shared count under its refining name.
    int& m_CurRefineCnt = m_CurSellCnt;

    MaterialInvenSlot* m_MITSlot = nullptr;
    Label* m_KryptonItemCntLabel = nullptr;
    Label*& m_UseKryptonItemCntLabel = m_CountLabel;
    Slider*& m_KryptonCntSlider = m_CntSlider;
    Label* m_RefinePriceLabel = nullptr;
    Button*& m_RefineBtn = m_Btn;
    Label* m_ItemExplainLabel = nullptr;
};

/// What a refining gave.
class RefiningResultWindow : public Window {
public:
    RefiningResultWindow() : Window("RefiningResultWindow") {}

    void InitGUI() override;
    void OpenWindow(std::string_view results, int refineCount, int rubies);
    void CloseWindow() override;

    std::vector<const MaterialItemTable*> m_RefineResultList;
    int m_iGetRubyCnt = 0;

private:
    using Window::OpenWindow;
    void CreateRefineResultItemList(std::string_view results);

    class RecyclingList* m_List = nullptr;
    /// The band above the lowered pop-up where the floating texts of the gains rise, clear of the list.
    Node* m_Gains = nullptr;
    /// Stands for the rubies in the first cell.
    MaterialItemTable m_Rubies;
};

}  // namespace crownlane
