#include "modes/map/SotangResultWindow.h"

#include "base/Format.h"
#include "battle/hud/AddSlots.h"
#include "battle/hud/InGameCharStat.h"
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

constexpr int kFirstCardId = 14910;
constexpr int kFirstDropId = 14920;
constexpr int kCoinsId = 14924;
constexpr int kStoneId = 14934;

}  // namespace

void SotangResultWindow::InitGUI() {
    AddSlots(*this, m_CharStats, kFirstCardId);
    AddSlots(*this, m_DropItemSlots, kFirstDropId);
    FindNode(kStoneId).Add<SummonStoneSlot>();
    Handle("ExitGame", [this] { ExitGame(); });
}

void SotangResultWindow::OpenWindow(const SweepResult& result) {
    Window::OpenWindow();
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Main::m_CharacterManager->AddExpCurSelectedChars(result.m_Exp);
    Main::m_CharacterManager->m_OnPartyChanged();
    TakeDrops(result);
    Find<Label>(kCoinsId).SetText(Format("{0:N0}", result.m_Coins));
    for (InGameCharStat* card : m_CharStats) card->ShowGetExp(result.m_Exp);
    Find<SummonStoneSlot>(kStoneId).SetData(Main::m_GameTableManager->Find_SUT_Table(result.m_StoneGrade),
                                            result.m_StoneCount);
    Main::m_DeckWindowManager->UpdateAllySlot();
}

void SotangResultWindow::TakeDrops(const SweepResult& result) {
    // An earlier sweep's drops must not show as won again. A reply without drops leaves the slots as they are,
    // and the last slot, which a stage's three drops never fill, shows only while a reply fills it.
    if (!result.m_DropIndexes.empty()) {
        for (ItemSlot* slot : m_DropItemSlots) slot->SetData(nullptr, ItemSlotOpenType::StageResult);
        m_DropItemSlots.back()->SetActive(result.m_DropIndexes.size() >= m_DropItemSlots.size());
    }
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

void SotangResultWindow::LinkStateWindow(Heron* hero, int index) {
    // Binding a card anew would wipe the gain that it is counting up.
    if (!m_isVisible) m_CharStats[index]->Init(hero, InGameCharStatOpenType::ResultWindow);
}

}  // namespace crownlane
