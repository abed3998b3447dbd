/*
 * Sends a chosen count of ore to the server for refining and books the answer in the local tables.
 * REQ_Refining sends the count and the ore's index; RES_Refining applies the reply, opens the
 * result pop-up and redraws the bag and the refining window. A result list is comma-separated
 * numbers whose positions match the slots of the material table, and both windows read it through
 * Gains. The result pop-up holds pointers to table records and shows the gain stored in each.
 */
#include "items/materials/RefiningWindow.h"

#include <algorithm>
#include <memory>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "items/MaterialItemManager.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/materials/MaterialInvenSlot.h"
#include "items/materials/MaterialInvenWindow.h"
#include "items/materials/SellMaterialWindow.h"
#include "net/PHPServerLayer.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

constexpr int kOwnedId = 3501;
constexpr int kCountId = 3504;
constexpr int kSliderId = 3505;
constexpr int kPriceId = 3507;
constexpr int kButtonId = 3508;
constexpr int kOreCellId = 3510;
constexpr int kExplainId = 3511;
constexpr int kResultListId = 8705;
// A refining can raise a floating text for each of eight materials and the rubies: the pop-up sits low, and the texts
// rise in the band above it.
constexpr float kResultDrop = 150;

/// The gains of a result list, by position; an empty text gains nothing.
std::vector<int> Gains(std::string_view results) {
    std::vector<int> gains;
    if (results.empty()) return gains;
    // An element that can't be read becomes 0 rather than being skipped, so those after it keep
    // their positions.
    for (const std::string_view element : Split(results, ',')) gains.push_back(ParseInt(element).value_or(0));
    return gains;
}

}  // namespace

RefiningWindow::RefiningWindow() : CountPopupWindow("RefiningWindow", {kCountId, kSliderId, kButtonId}) {}

void RefiningWindow::InitGUI() {
    CountPopupWindow::InitGUI();
    m_MITSlot = &FindNode(kOreCellId).Add<MaterialInvenSlot>();
    m_KryptonItemCntLabel = &Find<Label>(kOwnedId);
    m_RefinePriceLabel = &Find<Label>(kPriceId);
    m_ItemExplainLabel = &Find<Label>(kExplainId);
    Bind(kButtonId, &RefiningWindow::ClickRefineBtn);
}

void RefiningWindow::OpenWindow(const MaterialItemTable& ore) {
    // The pointer is used again for the price, the request and the reply, so it must be the
    // table's own record and not one of the bag's copies.
    m_pMIT = &ore;
    m_MITSlot->SetData(ore, MaterialInvenSlotOpenType::Inven);
    m_KryptonItemCntLabel->SetText(Format("{0}", ore.m_CurCnt));
    const std::int64_t unit = RefineUnitPrice(m_ServerRefinePrice, ore.m_Grade);
    // Only whole pieces count: 10,500 gold at 3,000 each affords 3. A price of 0 affords none,
    // which also avoids dividing by zero.
    const std::int64_t affordable = unit > 0 ? Main::m_UserData->m_GoldController.GetValue() / unit : 0;
    OpenOn(ore.m_iIndex, ore.m_CurCnt, affordable, true);
    m_ItemExplainLabel->SetText(InLanguage(ore.m_Explain));
}

void RefiningWindow::UpdateWindow() {
    m_UseKryptonItemCntLabel->SetText(Format("{0}", m_CurRefineCnt));
    // m_CurRefineCnt is another name for the shared count, so this follows the slider. The ore
    // must be set by now, as it is read without a check.
    const std::int64_t price = m_CurRefineCnt * RefineUnitPrice(m_ServerRefinePrice, m_pMIT->m_Grade);
    m_RefinePriceLabel->SetText(m_CurRefineCnt > 0 ? Format("{0:N0}", price) : "");
}

void RefiningWindow::ClickRefineBtn() {
    Main::m_SellMaterialWindow->CloseWindow();
    Start(REQ_Refining());
}

Routine RefiningWindow::REQ_Refining() {
    // Count and index are copied into the callback, so moving the slider afterwards can't alter
    // this request.
    const auto fill = [count = m_CurRefineCnt, ore = m_pMIT->m_iIndex](RequestPacket& keys) {
        keys.Add("UseKryptoniteCnt", std::to_string(count)).Add("MITIndex", ore);
    };
    return Main::m_PHPServerLayer->Send("refining", fill);
}

void RefiningWindow::UpdateMaterialItemCnts(std::string_view results) {
    const std::vector<int> gains = Gains(results);
    const auto& items = Main::m_GameTableManager->m_MIT;
    // The list 0,3,1 adds 3 at slot 1 and 1 at slot 2. A slot without a record still uses up its
    // number, and numbers past the last slot are ignored.
    for (int place = 0; place < std::min(items.SlotCount(), static_cast<int>(gains.size())); ++place) {
        MaterialItemTable* item = items.At(place);
        if (!item) continue;
        item->m_CurCnt += gains[place];
        Main::m_RewardTextManager->AddMITItem(place, gains[place]);
    }
    Main::m_MaterialItemManager->UpdateTotalMITCnt();
}

void RefiningWindow::RES_Refining(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int used = row.Count(1), rubiesGained = row.Count(3);
        const std::string results = row.Text(2);
        const std::int64_t rubies = row.Long(4), gold = row.Long(5);
        if (MaterialItemTable* ore = Main::m_GameTableManager->Find_MIT_Table(m_pMIT->m_iIndex)) {
            // If the server reports more used than are counted here, the count stops at 0: 3 held
            // and 5 used leave none.
            ore->m_CurCnt = std::max(0, ore->m_CurCnt - used);
        }
        UpdateMaterialItemCnts(results);
        Main::m_RefiningResultWindow->OpenWindow(results, 0, rubiesGained);
        UserData& data = *Main::m_UserData;
        // The reply carries whole balances, which replace the old ones. Gold has to be set before
        // OpenWindow below, which works out from it how many pieces are affordable.
        data.m_JewelController.SetValue(rubies);
        data.m_GoldController.SetValue(gold);
        Main::m_MaterialItemManager->UpdateTotalMITCnt();
        Main::m_MaterialInvenWindow->UpdateWindow();
        OpenWindow(*m_pMIT);
    });
}

void RefiningResultWindow::InitGUI() {
    // The shift starts from the current position, so it must run just once: a y of 40 becomes
    // -110, and a second run would lower the frame further.
    if (Node* frame = GetNode().Find("Frame")) frame->SetY(frame->Position().y - kResultDrop);
    m_Gains = GetNode().Find("Frame/Gains");
    m_List = &Find<RecyclingList>(kResultListId);
    m_List->OnCreate([](Node& cell) { cell.Add<MaterialInvenSlot>(); });
    m_List->OnFill([this](Node& cell, int index) {
        MaterialInvenSlot& slot = *cell.Get<MaterialInvenSlot>();
        // Rubies take cell 0 and push the materials down by one. With rubies present the index
        // drops even when the comparison fails, so cell 1 reads list entry 0.
        if (m_iGetRubyCnt != 0 && index-- == 0) return slot.SetData(m_Rubies, MaterialInvenSlotOpenType::RefineResult);
        slot.SetData(*m_RefineResultList[index], MaterialInvenSlotOpenType::RefineResult);
    });
}

void RefiningResultWindow::CreateRefineResultItemList(std::string_view results) {
    m_RefineResultList.clear();
    const std::vector<int> gains = Gains(results);
    const auto& items = Main::m_GameTableManager->m_MIT;
    for (int place = 0; place < std::min(items.SlotCount(), static_cast<int>(gains.size())); ++place) {
        MaterialItemTable* item = items.At(place);
        if (!item) continue;
        // Zeros are stored too, which clears the gain of an earlier refining from that record, but
        // only positive gains are listed.
        item->m_RefineCurCnt = gains[place];
        if (gains[place] > 0) m_RefineResultList.push_back(item);
    }
}

void RefiningResultWindow::OpenWindow(std::string_view results, int /*refineCount*/, int rubies) {
    m_iGetRubyCnt = rubies;
    m_Rubies = {.m_Grade = 1, .m_ItemImageFileName = "icon_ruby", .m_RefineCurCnt = rubies};
    // The name fills the text of every language, so the cell's lookup by language index finds it
    // whichever is selected.
    m_Rubies.m_ItemName.m_Texts.fill("Ruby");
    CreateRefineResultItemList(results);
    // The extra cell must follow the same condition as the fill callback, or its index would miss
    // the list by one. The callback reads the ruby count and the list, so both are set before
    // this.
    m_List->SetCount(static_cast<int>(m_RefineResultList.size()) + (rubies != 0 ? 1 : 0));
    m_List->ScrollToStart();
    if (m_Gains) Main::m_RewardTextManager->Lodge(*m_Gains);
    // Another reply can arrive while the pop-up is open; its contents are then replaced in place.
    if (!m_isVisible) Window::OpenWindow();
}

void RefiningResultWindow::CloseWindow() {
    if (m_Gains) Main::m_RewardTextManager->Unlodge();
    Window::CloseWindow();
}

}  // namespace crownlane
