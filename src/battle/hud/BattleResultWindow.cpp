/*
 * Runs the end of a battle: credits the experience, shows the outcome and the rewards, and counts
 * down to a repeat. OpenWindow does this in order, working on the tally that the battle manager
 * holds. LinkStateWindow comes before it, so that the cards start from the old experience. The
 * countdown is a tween on the window's node and ends in RepeatIfWanted unless CloseWindow stops
 * it. TakeStageDrops and PresentHero handle the drops and the hero that a battle brings.
 */
#include "battle/hud/BattleResultWindow.h"

#include <string_view>

#include "battle/field/BattleManager.h"
#include "battle/hud/AddSlots.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/InGameCharStat.h"
#include "battle/hud/StageLoot.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/SFXManager.h"
#include "growth/CharCardWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/materials/ItemSlot.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

/// The auto window's two repeat toggles, which live in the stage result's layout.
constexpr int kRepeatTogglesId = 2083;
// The m_CharIndex that stands for no hero.
constexpr int kNothing = -1;
/// The band of a result's layout where the gains that its reply credits rise.
constexpr std::string_view kGainsPlace = "Frame/Gains";

}  // namespace

BattleResultWindow::BattleResultWindow(std::string layout, int firstId, float repeatSeconds)
    : Window(std::move(layout)), m_FirstId(firstId), m_RepeatSeconds(repeatSeconds) {}

void BattleResultWindow::InitGUI() {
    AddSlots(*this, m_InGameCharStatSlots, IdOf(kFirstCard));
    AddSlots(*this, m_ResultObtainItemSlots, IdOf(kFirstItem));
    m_DropSummonStoneSlot = &FindNode(IdOf(kStone)).Add<SummonStoneSlot>();
    Bind(IdOf(kRetry), [this] { ClickRetryBtn(); });
    Bind(IdOf(kStageList), [this] { ClickStageListBtn(); });
    Bind(IdOf(kLobby), [this] { ClickLobbyBtn(); });
}

void BattleResultWindow::LinkStateWindow(Heron* unit, int card) {
    m_InGameCharStatSlots[card]->Init(unit, InGameCharStatOpenType::ResultWindow);
}

void BattleResultWindow::OpenWindow() {
    BattleManager& battle = *Main::m_BattleManager;
    ServerStageStartInfo& tally = battle.m_ClientStageStartInfo;
    m_isClear = tally.m_isClear == 1;
    // After a win the server's coins and experience replace the client's, and ShowRewards reads
    // them from the same tally. After a defeat the client's own numbers stand.
    if (m_isClear) {
        tally.m_DropCoinCnt = battle.m_ServerStageStartInfo.m_DropCoinCnt;
        tally.m_ExpValue = battle.m_ServerStageStartInfo.m_ExpValue;
    }
    Main::m_CharacterManager->AddExpCurSelectedChars(tally.m_ExpValue);
    Main::m_CharacterManager->m_OnPartyChanged();
    Main::m_MaterialItemManager->UpdateTotalMITCnt();

    // The results share one set of toggles, so whichever opens takes it over.
    FindNode(kRepeatTogglesId).SetParent(FindNode(IdOf(kRepeatPlace)));
    if (Node* gains = m_MainPanel->Find(kGainsPlace)) Main::m_RewardTextManager->Lodge(*gains);
    Window::OpenWindow();
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    ShowOutcome();
    ShowRewards();
    ProgressAuto();
}

void BattleResultWindow::CloseWindow() {
    // Without this the countdown would run on and could start a repeat from a closed window.
    Tween::StopAll(GetNode());
    // Mirrors the test in OpenWindow, so that only a layout that took the gains in gives them up.
    if (m_MainPanel->Find(kGainsPlace)) Main::m_RewardTextManager->Unlodge();
    Window::CloseWindow();
}

void BattleResultWindow::ShowOutcome() {
    PlaySound(m_isClear ? "victory_2" : "stagefail_2");
    FindNode(IdOf(kVictory)).SetActive(m_isClear);
    FindNode(IdOf(kDefeat)).SetActive(!m_isClear);
    Find<Label>(IdOf(m_isClear ? kVictoryName : kDefeatName)).SetText(StageName());
    ShowOwnOutcome();
}

void BattleResultWindow::ShowRewards() {
    const ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
    // Both lists need an entry for each of the four slots. An unknown item or a count of 0 hides
    // its slot.
    for (size_t i = 0; i < m_ResultObtainItemSlots.size(); ++i) {
        const auto* item =
            Main::m_GameTableManager->Find_MIT_Table(Main::m_Stage->GetCurStageTable().m_DropItemIndex[i]);
        m_ResultObtainItemSlots[i]->SetData(item, ItemSlotOpenType::StageResult, tally.m_ItemDropCnt[i]);
        m_ResultObtainItemSlots[i]->SetActive(item && tally.m_ItemDropCnt[i] > 0);
    }
    Find<Label>(IdOf(kCoins)).SetText(Format("{0:N0}", tally.m_DropCoinCnt));
    ShowStageLoot(*m_DropSummonStoneSlot, *this, IdOf(kCoinFrame));
    // A defeat wins no stone.
    m_DropSummonStoneSlot->SetActive(m_isClear);
    for (InGameCharStat* card : m_InGameCharStatSlots) card->ShowGetExp(tally.m_ExpValue);
}

void BattleResultWindow::ProgressAuto() {
    const auto show = [](float fraction) { Main::m_AutoWindow->ShowRepeatProgress(fraction); };
    show(0);
    // The ease makes the bar start slowly. The toggles are asked again at each step, so switching
    // one during the countdown moves the progress to the right bar.
    Tween::Value(GetNode(), 0, 1, show,
                 {.m_Time = m_RepeatSeconds, .m_Ease = Ease::InSine, .m_OnComplete = [this] { RepeatIfWanted(); }});
}

// Comes before the result opens, because ShowRewards reads the rewritten list. Each call adds the
// counts again, so it must run once for a battle.
void TakeStageDrops() {
    StageStateTable& stage = Main::m_Stage->GetCurStageTable();
    stage.m_DropItemIndex = StageDropItems(stage);
    const std::vector<int>& counts = Main::m_BattleManager->m_ClientStageStartInfo.m_ItemDropCnt;
    for (size_t i = 0; i < stage.m_DropItemIndex.size(); ++i) {
        Main::m_MakingWindow->AddMaterialItem(stage.m_DropItemIndex[i], counts[i]);
    }
}

bool PresentHero(const CharInvenData& won) {
    if (won.m_CharIndex == kNothing) return false;
    const auto hero = std::make_shared<CharInvenData>(won);
    Main::m_CharacterManager->AddInvenChar(hero);
    // Looks the hero up again to learn whether the roster took this very object. If not, no card
    // opens and the caller gets false.
    if (Main::m_CharacterManager->FindInvenChar(won.m_UniqueIndex) != hero) return false;
    CharCardWindow& card = *Main::m_CharCardWindow;
    card.OpenWindow(hero, true, true);
    card.m_ResultOpen = true;
    card.fCloseTime = CharCardWindow::kResultSeconds;
    return true;
}

}  // namespace crownlane
