#include "modes/day/DayDungeonResultWindow.h"

#include "battle/hud/AutoWindow.h"
#include "battle/hud/PauseWindow.h"
#include "battle/stage/Stage.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "modes/day/DayDungeonWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "shop/summon/SummonStoneManager.h"
#include "tables/CharInvenData.h"
#include "tables/data/StageRecords.h"

namespace crownlane {
namespace {

constexpr int kNothing = -1;

/// The end's reply row, read whole before anything changes.
struct DayDungeonClearRow {
    explicit DayDungeonClearRow(const ReplyRow& row)
        : m_Gold(row.Long(1)),
          m_StartCount(row.Int(2)),
          m_SummonStones(row.Text(4)),
          m_HeroFound{.m_CharIndex = row.Flag(5) ? row.Int(6) : kNothing,
                      .m_UniqueIndex = row.Int(7),
                      .m_CurExp = row.Count(9),
                      .m_CurGrade = row.Count(8)} {}

    std::int64_t m_Gold;
    int m_StartCount;
    std::string m_SummonStones;
    CharInvenData m_HeroFound;
};

}  // namespace

void DayDungeonResultWindow::RES_DayDungeonClear(const ReplyPacket& reply) {
    if (!reply.IsOk()) return ShowText("RES_DayDungeonClear " + reply.m_Result);
    reply.ForEachRow([this](const ReplyRow& fields) {
        const DayDungeonClearRow row(fields);
        UserData& user = *Main::m_UserData;
        user.m_GoldController.SetValue(row.m_Gold);
        user.m_UserInfo.m_StageStartCnt = row.m_StartCount;
        user.m_SummonStoneManager->LoadStatString(row.m_SummonStones);
        TakeStageDrops();
        if (!PresentHero(row.m_HeroFound)) OpenWindow();
    });
    Main::m_SFXManager->ActiveBGM(false);
}

std::string DayDungeonResultWindow::StageName() const {
    // The stage's own name is the battle's word for it; the player reads the weekday's title.
    return DayDungeonTitle(Main::m_UserData->m_CurDay);
}

void DayDungeonResultWindow::RepeatIfWanted() {
    // After a clear the advance toggle has nowhere to go.
    const AutoWindow& settings = *Main::m_AutoWindow;
    if (settings.IsOn(AutoWindow::kRetry) || (!m_isClear && settings.IsOn(AutoWindow::kAdvance))) ClickRetryBtn();
}

void DayDungeonResultWindow::ClickRetryBtn() {
    Stage& room = *Main::m_Stage;
    // The price is the server's to ask: it refuses a start that the tickets do not cover.
    if (!room.CheckEnterStageEnable(room.GetCurStageTable())) return;
    CloseWindow();
    room.SetState(GAMEROOMSTATE::READY);
}

void DayDungeonResultWindow::ClickStageListBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoLobby();
    Main::m_Stage->Mode(StageType::Normal).m_OpenWindow();
}

void DayDungeonResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
