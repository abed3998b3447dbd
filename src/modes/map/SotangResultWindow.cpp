#include "modes/map/SotangResultWindow.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/materials/ItemSlot.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kFirstDropId = 14920;
constexpr int kCoinsId = 14924;
constexpr int kStoneId = 14934;

}  // namespace

void SotangResultWindow::InitGUI() {
    Handle("ExitGame", [this] { ExitGame(); });
}

void SotangResultWindow::OpenWindow(const SweepResult& result) {
    if (!m_DropItemSlots[0]) {
        int dropId = kFirstDropId;
        for (ItemSlot*& slot : m_DropItemSlots) slot = &FindNode(dropId++).Add<ItemSlot>();
        FindNode(kStoneId).Add<SummonStoneSlot>();
    }
    Window::OpenWindow();
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Main::m_CharacterManager->AddExpCurSelectedChars(result.m_Exp);
    Main::m_CharacterManager->m_OnPartyChanged();
    TakeDrops(result);
    Find<Label>(kCoinsId).SetText(Format("{0:N0}", result.m_Coins));
    Find<SummonStoneSlot>(kStoneId).SetData(Main::m_GameTableManager->Find_SUT_Table(result.m_StoneGrade),
                                            result.m_StoneCount);
    Main::m_DeckWindowManager->UpdateAllySlot();
}

void SotangResultWindow::TakeDrops(const SweepResult& result) {
    // An earlier sweep's drops must not show as won again.
    for (ItemSlot* slot : m_DropItemSlots) slot->SetData(nullptr, ItemSlotOpenType::StageResult);
    for (size_t i = 0; i < result.m_DropIndexes.size(); ++i) {
        const int item = result.m_DropIndexes[i];
        const int count = result.m_DropCounts[i];
        if (i < m_DropItemSlots.size()) {
            m_DropItemSlots[i]->SetData(Main::m_GameTableManager->Find_MIT_Table(item), ItemSlotOpenType::StageResult,
                                        count);
        }
        Main::m_MakingWindow->AddMaterialItem(item, count);
    }
    Main::m_MaterialItemManager->UpdateTotalMITCnt();
}

void SotangResultWindow::LinkStateWindow(Heron*, int) {}

}  // namespace crownlane
