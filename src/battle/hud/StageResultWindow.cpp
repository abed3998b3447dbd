/*
 * Turns the server's reply about a normal stage into new account totals and a result window, and
 * handles the ways out of that window. RES_StageClear parses the row, lets TakeProgress store it,
 * then presents the hero won, the result and the card piece. Retry and next stage lead to another
 * battle, while the list and lobby buttons leave through PauseWindow. RepeatIfWanted presses retry
 * or next on the player's behalf.
 */
#include "battle/hud/StageResultWindow.h"

#include "battle/field/BattleManager.h"
#include "battle/hud/AutoWindow.h"
#include "battle/hud/PauseWindow.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Button.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "growth/CharCard.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/map/StageListWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "shop/CardGameWindow.h"
#include "shop/summon/SummonStoneManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kNextId = 2032;
constexpr int kNewMarkId = 2033;
constexpr int kCardGameId = 2080;
constexpr int kCardGameButtonId = 2081;
/// Takes the card game's place when none is offered.
constexpr int kExitId = 2082;
constexpr int kAutoBoxId = 2083;
constexpr int kRewardBoxId = 2084;

// Another value in its column means that no card game is offered.
constexpr int kCardGameOffered = 5;
/// The floor after the highest cleared one must still fit an int.
constexpr int kHighestFloor = std::numeric_limits<int>::max() - 1;

struct StageClearReplyRow {
    // Reads by fixed column, so a change in the reply's order must be followed here. Experience
    // comes from column 9 and grade from column 8, the reverse of the order of the fields.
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

// Gold, start count and highest stage arrive as totals, so they replace the old values. The elite
// entry is different: it adds one to the area's count for today, if the area is found.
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

    TakeStageDrops();
    WorldMapTable* area = Main::m_GameTableManager->Find_WMT_Table(room.GetCurStageTable().m_WMTCategory);
    if (area && row.m_CountedEliteEntry && room.m_isEliteDungeon) ++area->m_TodayEliteDungeonEnterCnt;
}

}  // namespace

void StageResultWindow::InitGUI() {
    BattleResultWindow::InitGUI();
    m_RewardBox = &FindNode(kRewardBoxId);
    Bind(kNextId, &StageResultWindow::ClickNextStageBtn);
    Bind(kCardGameButtonId, &StageResultWindow::StartCardGame);
    Bind(kExitId, &StageResultWindow::ExitGame);
}

void StageResultWindow::StartCardGame() { Main::m_CardGameWindow->OpenWindow(); }

void StageResultWindow::ShowAutoCheckBox(bool visible) { FindNode(kAutoBoxId).SetActive(visible); }

void StageResultWindow::RES_StageClear(const ReplyPacket& reply) {
    if (!reply.IsOk()) return ShowText("RES_StageClear " + reply.m_Result);
    const StageClearReplyRow row(reply.Row());
    // Comes before the windows open, because ShowOwnOutcome compares the floor with the new
    // highest stage.
    TakeProgress(row);
    FindNode(kCardGameId).SetActive(row.m_OffersCardGame);
    FindNode(kExitId).SetActive(!row.m_OffersCardGame);
    // When PresentHero returns true, the result is not opened from here.
    if (!PresentHero(row.m_HeroWon)) OpenWindow();
    // An index that the table does not know means no card piece: nothing is counted or opened.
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
    // Each deck is a run of kPartySize entries in one flat list, so deck 2 starts at 2 *
    // kPartySize.
    const auto heroes = std::span(roster.m_CurDeckCharUniqueIndex20).subspan(deck * kPartySize, kPartySize);
    // One filled slot is enough to leave the area's deck as it is.
    if (std::ranges::count(heroes, kEmptySlot) < kPartySize) return;
    roster.m_CurSelectedDeckIndex = deck;
    Start(Main::m_DeckWindowManager->REQ_ChangeSelectedChar());
}

std::string StageResultWindow::StageName() const {
    const Stage& room = *Main::m_Stage;
    return room.GetNormalStageName(room.GetCurStageTable());
}

void StageResultWindow::ShowOwnOutcome() {
    const Stage& room = *Main::m_Stage;
    const bool canGoOn = m_isClear && !room.m_isEliteDungeon && room.FindNextStage();
    const int floor = Main::m_BattleManager->m_ClientStageStartInfo.m_StageIndex;
    Find<Button>(kNextId).SetEnabled(canGoOn);
    // A win on floor 12 with 12 as the highest shows the mark, but winning floor 8 again does not.
    FindNode(kNewMarkId).SetActive(canGoOn && floor == Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex);
}

void StageResultWindow::RepeatIfWanted() {
    const AutoWindow& settings = *Main::m_AutoWindow;
    if (Main::m_Stage->m_isEliteDungeon || !settings.IsRepeating()) return;
    // A lost battle is retried whatever kAdvance says. If there is no next stage,
    // ClickNextStageBtn returns and the result stays open.
    m_isClear&& settings.IsOn(AutoWindow::kAdvance) ? ClickNextStageBtn() : ClickRetryBtn();
}

void StageResultWindow::ClickRetryBtn() {
    Stage& room = *Main::m_Stage;
    // The refusals come before CloseWindow, so the result stays on screen. An elite stage is
    // judged here by its entries alone.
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

// Uses the pause menu's exit, which sets the lobby state, restores the battle speed and opens the
// window the mode names.
void StageResultWindow::ClickStageListBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

void StageResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoLobby();
}

void StageResultWindow::ExitGame() { ClickLobbyBtn(); }

}  // namespace crownlane
