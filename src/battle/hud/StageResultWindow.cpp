#include "battle/hud/StageResultWindow.h"

#include "battle/field/BattleManager.h"
#include "battle/hud/AddSlots.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/InGameCharStat.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/StageLoot.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "growth/CharCard.h"
#include "growth/CharCardWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/materials/ItemSlot.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/map/StageListWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "shop/summon/SummonStoneManager.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {
namespace {

constexpr int kVictoryId = 2001;
constexpr int kDefeatId = 2002;
constexpr int kFirstCardId = 2010;
constexpr int kVictoryNameId = 2015;
constexpr int kFirstItemId = 2020;
constexpr int kCoinsId = 2024;
constexpr int kRetryId = 2030;
constexpr int kStageListId = 2031;
constexpr int kNextId = 2032;
constexpr int kNewMarkId = 2033;
constexpr int kStoneId = 2034;
constexpr int kCoinFrameId = 2035;
constexpr int kLobbyId = 2036;
constexpr int kCardGameId = 2080;
constexpr int kAutoBoxId = 2083;
constexpr int kRewardBoxId = 2084;
constexpr int kDefeatNameId = 2098;

constexpr float kRepeatSeconds = 3;
constexpr int kNothing = -1;
constexpr int kCardGameOffered = 5;
/// The floor after the highest cleared one must still fit an int.
constexpr int kHighestFloor = std::numeric_limits<int>::max() - 1;

struct StageClearReplyRow {
    explicit StageClearReplyRow(const ReplyRow& row)
        : m_Gold(row.Long(1)),
          m_StartCount(row.Int(2)),
          m_HighestStage(std::min(row.Int(3), kHighestFloor)),
          m_SummonStones(row.Text(4)),
          m_HeroWon{
              .m_CharIndex = row.Int(6), .m_UniqueIndex = row.Int(7), .m_CurExp = row.Int(9), .m_CurGrade = row.Int(8)},
          m_OffersCardGame(row.Int(10) == kCardGameOffered),
          m_CardPiece(row.Int(11)),
          m_CountedEliteEntry(row.Flag(12)) {}

    std::int64_t m_Gold;
    int m_StartCount;
    int m_HighestStage;
    std::string m_SummonStones;
    CharInvenData m_HeroWon;
    bool m_OffersCardGame;
    int m_CardPiece;
    bool m_CountedEliteEntry;
};

void TakeProgress(const StageClearReplyRow& row) {
    UserData& user = *Main::m_UserData;
    UserInfo& info = user.m_UserInfo;
    const Stage& room = *Main::m_Stage;
    user.m_GoldController.SetValue(row.m_Gold);
    user.m_SummonStoneManager->LoadStatString(row.m_SummonStones);
    info.m_StageStartCnt = row.m_StartCount;
    info.m_iMaxClearStageIndex = row.m_HighestStage;
    (room.m_isEliteNormalDungeon ? info.m_iMaxClearEliteStageIndex : info.m_iMaxClearNormalStageIndex) =
        row.m_HighestStage;

    StageStateTable& stage = room.GetCurStageTable();
    stage.m_DropItemIndex = StageDropItems(stage);
    const std::vector<int>& counts = Main::m_BattleManager->m_ClientStageStartInfo.m_ItemDropCnt;
    for (size_t i = 0; i < stage.m_DropItemIndex.size(); ++i) {
        Main::m_MakingWindow->AddMaterialItem(stage.m_DropItemIndex[i], counts[i]);
    }
    WorldMapTable* area = Main::m_GameTableManager->Find_WMT_Table(stage.m_WMTCategory);
    if (area && row.m_CountedEliteEntry && room.m_isEliteDungeon) ++area->m_TodayEliteDungeonEnterCnt;
}

/// Presents a hero that was won; the card opens the result when it closes. False when there is none.
bool PresentHero(const CharInvenData& won) {
    if (won.m_CharIndex == kNothing) return false;
    const auto hero = std::make_shared<CharInvenData>(won);
    Main::m_CharacterManager->AddInvenChar(hero);
    if (Main::m_CharacterManager->FindInvenChar(won.m_UniqueIndex) != hero) return false;
    CharCardWindow& card = *Main::m_CharCardWindow;
    card.OpenWindow(hero, true, true);
    card.m_ResultOpen = true;
    card.fCloseTime = CharCardWindow::kResultSeconds;
    return true;
}

}  // namespace

void StageResultWindow::InitGUI() {
    AddSlots(*this, m_InGameCharStatSlots, kFirstCardId);
    AddSlots(*this, m_ResultObtainItemSlots, kFirstItemId);
    m_DropSummonStoneSlot = &FindNode(kStoneId).Add<SummonStoneSlot>();
    m_RewardBox = &FindNode(kRewardBoxId);
    Bind(kRetryId, &StageResultWindow::ClickRetryBtn);
    Bind(kStageListId, &StageResultWindow::ClickStageListBtn);
    Bind(kNextId, &StageResultWindow::ClickNextStageBtn);
    Bind(kLobbyId, &StageResultWindow::ClickLobbyBtn);
    // TODO(shop): open the card game from button 2081
}

void StageResultWindow::LinkStateWindow(Heron* unit, int card) {
    m_InGameCharStatSlots[card]->Init(unit, InGameCharStatOpenType::ResultWindow);
}

void StageResultWindow::ShowAutoCheckBox(bool visible) { FindNode(kAutoBoxId).SetActive(visible); }

void StageResultWindow::RES_StageClear(const ReplyPacket& reply) {
    if (!reply.IsOk()) return ShowText("RES_StageClear " + reply.m_Result);
    const StageClearReplyRow row(reply.Row());
    TakeProgress(row);
    FindNode(kCardGameId).SetActive(row.m_OffersCardGame);
    if (!PresentHero(row.m_HeroWon)) OpenWindow();
    if (CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(row.m_CardPiece)) {
        ++kind->m_CharCardCnt;
        Main::m_CharCard->OpenWindow(row.m_CardPiece);
    }
    Main::m_StageListWindow->UpdateList();
    StageClearDeckSetting();
    Main::m_SFXManager->ActiveBGM(false);
}

void StageResultWindow::StageClearDeckSetting() {
    CharacterManager& roster = *Main::m_CharacterManager;
    const int deck = kFirstAreaDeck + Main::m_Stage->GetCurStageTable().m_WMTCategory;
    const auto heroes = std::span(roster.m_CurDeckCharUniqueIndex20).subspan(deck * kPartySize, kPartySize);
    if (std::ranges::count(heroes, kEmptySlot) < kPartySize) return;
    roster.m_CurSelectedDeckIndex = deck;
    Start(Main::m_DeckWindowManager->REQ_ChangeSelectedChar());
}

void StageResultWindow::OpenWindow() {
    BattleManager& battle = *Main::m_BattleManager;
    ServerStageStartInfo& tally = battle.m_ClientStageStartInfo;
    m_isClear = tally.m_isClear == 1;
    if (m_isClear) {
        tally.m_DropCoinCnt = battle.m_ServerStageStartInfo.m_DropCoinCnt;
        tally.m_ExpValue = battle.m_ServerStageStartInfo.m_ExpValue;
    }
    Main::m_CharacterManager->AddExpCurSelectedChars(tally.m_ExpValue);
    Main::m_CharacterManager->m_OnPartyChanged();
    Main::m_MaterialItemManager->UpdateTotalMITCnt();

    Window::OpenWindow();
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    ShowOutcome();
    ShowRewards();
    ProgressAuto();
}

void StageResultWindow::CloseWindow() {
    Tween::StopAll(GetNode());
    Window::CloseWindow();
}

void StageResultWindow::ShowOutcome() {
    const Stage& room = *Main::m_Stage;
    PlaySound(m_isClear ? "victory_2" : "stagefail_2");
    FindNode(kVictoryId).SetActive(m_isClear);
    FindNode(kDefeatId).SetActive(!m_isClear);
    Find<Label>(m_isClear ? kVictoryNameId : kDefeatNameId).SetText(room.GetNormalStageName(room.GetCurStageTable()));
    const bool canGoOn = m_isClear && !room.m_isEliteDungeon && room.FindNextStage();
    const int floor = Main::m_BattleManager->m_ClientStageStartInfo.m_StageIndex;
    Find<Button>(kNextId).SetEnabled(canGoOn);
    FindNode(kNewMarkId).SetActive(canGoOn && floor == Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex);
}

void StageResultWindow::ShowRewards() {
    const ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
    for (size_t i = 0; i < m_ResultObtainItemSlots.size(); ++i) {
        const auto* item =
            Main::m_GameTableManager->Find_MIT_Table(Main::m_Stage->GetCurStageTable().m_DropItemIndex[i]);
        m_ResultObtainItemSlots[i]->SetData(item, ItemSlotOpenType::StageResult, tally.m_ItemDropCnt[i]);
        m_ResultObtainItemSlots[i]->SetActive(item && tally.m_ItemDropCnt[i] > 0);
    }
    Find<Label>(kCoinsId).SetText(Format("{0:N0}", tally.m_DropCoinCnt));
    ShowStageLoot(*m_DropSummonStoneSlot, *this, kCoinFrameId);
    // A defeat wins no stone.
    m_DropSummonStoneSlot->SetActive(m_isClear);
    for (InGameCharStat* card : m_InGameCharStatSlots) card->ShowGetExp(tally.m_ExpValue);
}

void StageResultWindow::ProgressAuto() {
    const auto show = [](float fraction) { Main::m_AutoWindow->ShowRepeatProgress(fraction); };
    show(0);
    Tween::Value(GetNode(), 0, 1, show,
                 {.m_Time = kRepeatSeconds, .m_Ease = Ease::InSine, .m_OnComplete = [this] { RepeatIfWanted(); }});
}

void StageResultWindow::RepeatIfWanted() {
    const AutoWindow& settings = *Main::m_AutoWindow;
    if (Main::m_Stage->m_isEliteDungeon || !settings.IsRepeating()) return;
    m_isClear&& settings.IsOn(AutoWindow::kAdvance) ? ClickNextStageBtn() : ClickRetryBtn();
}

void StageResultWindow::ClickRetryBtn() {
    Stage& room = *Main::m_Stage;
    if (room.IsOutOfEliteEntries()) return ShowText(Text::EliteRetryLimit);
    if (!room.m_isEliteDungeon && !room.CheckEnterStageEnable(room.GetCurStageTable())) return;
    CloseWindow();
    room.SetState(GAMEROOMSTATE::READY);
}

void StageResultWindow::ClickNextStageBtn() {
    Stage& room = *Main::m_Stage;
    room.SetEliteDungeon(false);
    const StageStateTable* next = room.FindNextStage();
    if (!next || !room.CheckEnterStageEnable(*next)) return;
    Main::m_StageListWindow->ClickEnterStage(*next);
    CloseWindow();
}

void StageResultWindow::ClickStageListBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

void StageResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoLobby();
}

}  // namespace crownlane
