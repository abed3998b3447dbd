/*
 * Takes the player from the weekday dungeon's window through the deck window into the battle, and
 * sends the requests that start and end it. UserData's m_CurDay picks both the title and the stage
 * row, and a start's reply may change that day. EnterStage therefore notes the chosen row in
 * m_CurSST, from which REQ_StartDayDungeon takes its floor and monster level. The start's reply
 * then sets the day's multipliers and the tickets, and hands the granted drops to the battle.
 */
#include "modes/day/DayDungeonWindow.h"

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/CharacterManager.h"
#include "tables/data/DayDungeonRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kTitleId = 7001;
constexpr int kCloseId = 7002;
constexpr int kStartId = 7005;
/// What the battle calls every weekday's dungeon.
constexpr const char* kStageName = "DayDungeon";

/// The start's reply row, read whole before anything changes.
struct StartDayDungeonRow {
    explicit StartDayDungeonRow(const ReplyRow& row)
        : m_StartCount(row.Int(1)),
          m_Granted{.m_ItemDropCnt = row.Ints(3),
                    .m_DropCoinCnt = row.Int(4),
                    .m_ExpValue = row.Int(5),
                    .m_StageIndex = row.Int(2)},
          m_Tickets(row.Long(6)),
          m_Day(row.Int(7)),
          m_DayValue(row.Float(8)),
          m_BoxGauge(row.Int(9)) {
        // Throwing from the constructor leaves the player's data untouched by this row, as
        // RES_StartDayDungeon builds the row before its first assignment.
        if (!IsDayDungeonDay(m_Day)) throw BadReply("the weekday is outside the week");
    }

    int m_StartCount;
    ServerStageStartInfo m_Granted;
    std::int64_t m_Tickets;
    int m_Day;
    float m_DayValue;
    int m_BoxGauge;
};

}  // namespace

std::string DayDungeonTitle(int day) {
    if (!IsDayDungeonDay(day)) return "";
    // Day 0 is Sunday, so the day serves as an offset from that text's id.
    return FormatText(Text::DayDungeonTitle, ErrorList::GetErrorText(Text::Sunday + day));
}

void DayDungeonWindow::InitGUI() {
    Bind(kStartId, &DayDungeonWindow::ClickStartDayDungeon);
    Bind(kCloseId, &DayDungeonWindow::CloseWindow);
}

void DayDungeonWindow::OpenWindow() {
    // The title is set anew at each opening, because a start's reply may have moved m_CurDay since
    // the last.
    UpdateWindow();
    Window::OpenWindow();
}

void DayDungeonWindow::UpdateWindow() { Find<Label>(kTitleId).SetText(DayDungeonTitle(Main::m_UserData->m_CurDay)); }

// Runs at the deck click and again at entry, so PrepareDayDungeon must bear a second pass over the
// same row.
StageStateTable* DayDungeonWindow::PrepareToday() const {
    const int day = Main::m_UserData->m_CurDay;
    // The day is checked before it is added, or a stray value could find a floor outside the
    // week's; day 2 looks up kFirstDayDungeonFloor + 2.
    StageStateTable* today =
        IsDayDungeonDay(day) ? Main::m_GameTableManager->Find_SST_Table(kFirstDayDungeonFloor + day) : nullptr;
    if (!today) {
        ShowText("fail");
        return nullptr;
    }
    PrepareDayDungeon(*today, day);
    return today;
}

void DayDungeonWindow::ClickStartDayDungeon() {
    if (const StageStateTable* today = PrepareToday()) {
        Main::m_DeckWindowManager->OpenWindow(*today, DayDungeonTitle(Main::m_UserData->m_CurDay),
                                              StageType::DayDungeon, 0);
    }
}

void DayDungeonWindow::EnterStage() {
    // The row is looked up afresh, so if the day changed while the deck window was open, the new
    // day decides the battle.
    StageStateTable* today = PrepareToday();
    if (!today) return;
    today->m_StageName = kStageName;
    // Set before OpenStage, since the start request reads its floor and level from here.
    m_CurSST = today;
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::DayDungeon;
    room.OpenStage(*today);
}

Routine DayDungeonWindow::REQ_StartDayDungeon() const {
    // If EnterStage has not chosen a row yet, the stage's current one stands in.
    const StageStateTable& stage = m_CurSST ? *m_CurSST : Main::m_Stage->GetCurStageTable();
    const int floor = stage.m_Floor;
    const int level = stage.m_iMonsterLevel;
    // Floor and level are captured as copies; the start count, party level and pet are read when
    // the keys are filled.
    const auto fillKeys = [floor, level](RequestPacket& keys) {
        keys.Add("StageIndex", floor)
            .Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("MyLevel", Main::m_CharacterManager->GetCharAverageLevel())
            .Add("MonsterLevel", level)
            .Add("iSelectedPetIndex", Main::m_UserData->iSelectedPetIndex);
    };
    return Main::m_PHPServerLayer->Send("startdaydungeon", fillKeys, kTimeOut);
}

void DayDungeonWindow::RES_StartDayDungeon(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([](const ReplyRow& fields) {
        const StartDayDungeonRow row(fields);
        UserData& user = *Main::m_UserData;
        Main::m_Stage->m_StageType = StageType::DayDungeon;
        user.m_UserInfo.m_StageStartCnt = row.m_StartCount;
        // The server's day replaces the local one for the title and the next entry, while m_CurSST
        // stays on the row being fought.
        user.m_CurDay = row.m_Day;
        // Worked out from the default multipliers and stored in separate fields, so repeated
        // starts do not compound.
        const DayDungeonMultipliers multipliers = DayDungeonMultipliersOf(
            user.m_CurDayDungeonDefaultAttackStrMulti, user.m_CurDayDungeonDefaultHPMulti, row.m_Day);
        user.m_CurDayDungeonAttackStrMulti = multipliers.m_AttackStr;
        user.m_CurDayDungeonHPMulti = multipliers.m_HP;
        user.m_CurDayValue = row.m_DayValue;
        Main::m_Stage->m_OnBoxGauge(row.m_BoxGauge);
        user.m_RaidTicketController.SetValue(row.m_Tickets);
        Main::m_BattleManager->ResetGroupInfo();
        Main::m_BattleManager->SetServerStageStartInfo(row.m_Granted);
    });
}

Routine DayDungeonWindow::REQ_DayDungeonClear() const {
    // The reply goes to DayDungeonResultWindow, not to this window.
    return Main::m_PHPServerLayer->Send("daydungeonclear", AddStageEndKeys, kTimeOut);
}

}  // namespace crownlane
