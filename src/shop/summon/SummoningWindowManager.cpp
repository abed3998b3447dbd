/*
 * Shows the timed summon inside the portal, using widgets that InitGUI() takes from the portal's
 * layout and that must be found before anything else runs. ShowState() picks the widgets for
 * SummonManager's current state. While the window is open, LateUpdate() rewrites the time left and
 * the price of skipping from the same number of seconds.
 */
#include "shop/summon/SummoningWindowManager.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/Window.h"
#include "net/UserData.h"
#include "shop/summon/SummonManager.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/data/SummonRules.h"

namespace crownlane {

namespace {

constexpr int kStoneId = 9703;
constexpr int kLeftTimeId = 9705;
constexpr int kSkipId = 9706;
constexpr int kSkipPriceId = 9707;
constexpr int kStartId = 32002;
constexpr int kArrivalId = 32004;

}  // namespace

void SummoningWindowManager::InitGUI(Window& portal) {
    m_SummonStoneSprite = &portal.Find<Sprite>(kStoneId);
    m_LeftTimelabel = &portal.Find<Label>(kLeftTimeId);
    m_NeedGoldCntLabel = &portal.Find<Label>(kSkipPriceId);
    m_SkipSummonBtn = &portal.Find<Button>(kSkipId);
    m_StartSummonBtn = &portal.FindNode(kStartId);
    m_Arrival = &portal.FindNode(kArrivalId);
    m_SkipSummonBtn->OnClick([this] { ClickSkipSummon(); });
    Bob(m_SummonStoneSprite->GetNode(), 10);
}

void SummoningWindowManager::OpenWindow() {
    m_isVisible = true;
    ShowState();
}

// With no summon only the start button shows; during the wait, the stone, the time and the skip
// button; once the time is up, the stone and the arrival node.
void SummoningWindowManager::ShowState() {
    const SummonManager& summon = *Main::m_SummonManager;
    const SummonState state = summon.m_SummonState;
    // The grade is -1 when no summon runs, which would ask for "item_feather_0", so the sprite is
    // left alone then.
    if (state != SummonState::None) m_SummonStoneSprite->SetSprite(StoneSprite(summon.m_CurSummonStoneGrade));
    m_SummonStoneSprite->SetActive(state != SummonState::None);
    m_LeftTimelabel->SetActive(state == SummonState::Summoning);
    m_SkipSummonBtn->SetActive(state == SummonState::Summoning);
    m_StartSummonBtn->SetActive(state == SummonState::None);
    m_Arrival->SetActive(state == SummonState::SummonLeftTimeEnd);
}

void SummoningWindowManager::UpdateLeftTimeLabel() {
    m_LeftTimelabel->SetText(SummonTimeText(Main::m_SummonManager->m_LeftSummonTime));
}

void SummoningWindowManager::UpdateNeedJewelCntLabel() {
    const std::int64_t price = SkipSummonPrice(Main::m_SummonManager->m_LeftSummonTime);
    m_NeedGoldCntLabel->SetText(Format("{0}", price));
    // ClickSkipSummon() makes no gold check of its own; disabling the button here is what holds
    // back a skip the player cannot pay for.
    m_SkipSummonBtn->SetEnabled(Main::m_UserData->m_GoldController.isEnoughValue(price));
}

void SummoningWindowManager::ClickSkipSummon() { Main::m_SummonManager->SkipSummon(); }

void SummoningWindowManager::LateUpdate() {
    if (!m_isVisible) return;
    UpdateLeftTimeLabel();
    UpdateNeedJewelCntLabel();
}

}  // namespace crownlane
