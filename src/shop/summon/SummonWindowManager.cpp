/*
 * Runs the portal window: the player picks a stone, sees its prices and starts a timed, an instant
 * or a summon-all. UpdateWindow() derives the prices from the selected stone and keeps them, and
 * the click handlers check against those kept values, so it has to run whenever stones or free inn
 * places change. Each start passes CheckSummon() and then goes to SummonManager. The timed
 * summon's own widgets are left to SummoningWindowManager, which opens and closes with this
 * window.
 */
#include "shop/summon/SummonWindowManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "shop/summon/SummonManager.h"
#include "shop/summon/SummonStoneSlot.h"
#include "shop/summon/SummoningWindowManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/SummonRules.h"

namespace crownlane {

namespace {

constexpr int kFocusId = 9602;
constexpr int kInstantPriceId = 9607;
constexpr int kInstantStoneId = 9609;
constexpr int kAutoToggleId = 9610;
constexpr int kFirstStoneId = 9611;
constexpr int kAllStoneId = 9621;
constexpr int kAllPriceId = 9622;
constexpr int kAutoSellToggleId = 9623;
constexpr int kEffectId = 32000;
constexpr int kHeroCountId = 32001;
constexpr int kDurationId = 32003;

}  // namespace

void SummonWindowManager::InitGUI() {
    InitHall({.m_AutoToggle = kAutoToggleId, .m_Effect = kEffectId, .m_HeroCount = kHeroCountId});
    int id = kFirstStoneId;
    // The five slots have consecutive ids, 9611 to 9615, in the order of the stone table.
    for (SummonStoneSlot*& slot : m_SummonStoneSlot) slot = &FindNode(id++).Add<SummonStoneSlot>();
    m_InstantSummonStoneSlot = &FindNode(kInstantStoneId).Add<SummonStoneSlot>();
    m_InstantSummonStoneSlot_All = &FindNode(kAllStoneId).Add<SummonStoneSlot>();

    Handle("ClickStartSummon", [this] { ClickStartSummon(); });
    Handle("ClickStartInstantSummon", [this] { ClickStartInstantSummon(); });
    Handle("ClickStartInstantSummonAll", [this] { ClickStartInstantSummonAll(); });
    Handle("ClickAutoSellToggle", [this] { ClickAutoSellToggle(); });
    Handle("ClickEndSummon", [this] { ClickEndSummon(); });
}

void SummonWindowManager::OpenWindow() {
    UpdateWindow();
    Main::m_SummoningWindowManager->OpenWindow();
    SummonHallWindow::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::POTAL, false);
}

void SummonWindowManager::CloseWindow() {
    Main::m_SummoningWindowManager->CloseWindow();
    SummonHallWindow::CloseWindow();
}

void SummonWindowManager::UpdateWindow() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    int position = 0;
    for (SummonStoneSlot* slot : m_SummonStoneSlot) slot->SetData(tables.m_SUT.At(position++));
    // Nothing is selected before the first click, so stone 0 stands in. Without that record the
    // prices and labels stay as they are.
    if (!m_pCurSUT) m_pCurSUT = tables.Find_SUT_Table(0);
    if (!m_pCurSUT) return;

    m_iNeedGoldCnt = InstantSummonPrice(*m_pCurSUT);
    m_iNeedGoldCntAll = SummonAllPrice(*m_pCurSUT, FreeInnPlaces());
    Find<Label>(kInstantPriceId).SetText(Format("{0}", m_iNeedGoldCnt));
    Find<Label>(kAllPriceId).SetText(Format("{0:N0}", m_iNeedGoldCntAll));
    Find<Label>(kDurationId).SetText(SummonTimeText(m_pCurSUT->m_SummonTimeSecond));
    m_InstantSummonStoneSlot->SetData(m_pCurSUT);
    m_InstantSummonStoneSlot_All->SetData(m_pCurSUT);
}

void SummonWindowManager::ClickSummonStone(const SummonStoneSlot& slot) {
    m_pCurSUT = slot.m_pSUT;
    Node& focus = FindNode(kFocusId);
    Tween::StopAll(focus);
    // MoveY() gets a distance, not a target: from -100 to a slot at -260 it is -160. The running
    // tween is stopped first so that the offset read here no longer changes.
    Tween::MoveY(focus, slot.GetNode().LayoutOffset().y - focus.LayoutOffset().y,
                 {.m_Time = 0.25f, .m_Ease = Ease::OutQuint});
    UpdateWindow();
}

// Only the first lack is reported, in the order room, stone, gold. True also means that m_pCurSUT
// is not null, which the callers rely on when they read its index.
bool SummonWindowManager::CheckSummon(std::int64_t price) {
    if (FreeInnPlaces() <= 0) {
        RefuseSummon(Text::InnFull);
    } else if (!m_pCurSUT || m_pCurSUT->m_CurCnt <= 0) {
        RefuseSummon(Text::NoSummonStones);
    } else if (!Main::m_UserData->m_GoldController.isEnoughValue(price)) {
        RefuseSummon(Text::NotEnoughGold);
    } else {
        PlaySummonEffect();
        return true;
    }
    return false;
}

void SummonWindowManager::ClickStartSummon() {
    // A timed summon takes a stone but no gold to start, hence the price of 0.
    if (CheckSummon(0)) Main::m_SummonManager->StartSummon(m_pCurSUT->m_iIndex);
}

void SummonWindowManager::ClickStartInstantSummon() {
    if (!CheckSummon(m_iNeedGoldCnt)) return;
    // Reached only after the check has passed. RepeatSummon() comes back to this method, so every
    // repeat is checked again.
    ArmRepetition();
    Main::m_SummonManager->InstantSummon(m_pCurSUT->m_iIndex, kAnyElement);
}

void SummonWindowManager::ClickStartInstantSummonAll() {
    if (!CheckSummon(m_iNeedGoldCntAll)) return;
    m_AutoOn = false;
    // With 12 stones and 7 free places this asks for 7. SummonManager may lower the number again
    // just before sending.
    Main::m_SummonManager->InstantSummonAll(m_pCurSUT->m_iIndex, std::min(m_pCurSUT->m_CurCnt, FreeInnPlaces()));
}

void SummonWindowManager::ClickAutoSellToggle() { m_AutoSellOn = Find<Toggle>(kAutoSellToggleId).IsOn(); }

// Collecting costs neither stone nor gold, so CheckSummon() is not used; Summon() tests the room
// itself.
void SummonWindowManager::ClickEndSummon() {
    PlaySummonEffect();
    Main::m_SummonManager->Summon();
}

}  // namespace crownlane
