/*
 * Runs the clan's ruby mine: members donate medals until it opens, then pay medals to enter and
 * fight for its rubies. The level and the player's own totals live in the user data, the rubies
 * left and the gauge in the clan data, and UpdateWindow draws from both. Entering passes through
 * the deck window, the start request and its reply, which opens the stage; the clear reply then
 * opens the result window. That second window can start the next run by itself when its repeat
 * toggle is on.
 */
#include "modes/clan/RubyDungeonWindow.h"

#include <cmath>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/AutoSlots.h"
#include "battle/hud/PauseWindow.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/ClanRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kLevelLabel = 15401;
constexpr int kGivenLabel = 15402;
constexpr int kWonLabel = 15403;
constexpr int kPicture = 15404;
constexpr int kLeftLabel = 15405;
constexpr int kGauge = 15406;
constexpr int kPointsLabel = 15407;
constexpr int kPercentLabel = 15408;
constexpr int kDonateId = 15409;
constexpr int kEnterId = 15410;
constexpr int kAmount10 = 15411;
constexpr int kAmount100 = 15412;
constexpr int kAmount1000 = 15413;
constexpr int kAmountLabel = 15414;
constexpr int kCloseId = 15415;
constexpr int kGroup = 1000;
constexpr int kLevelOverMine = 250;
/// The tower floor whose map stands in for a level beyond the tower.
constexpr int kLastMapFloor = 202;
constexpr const char* kStageName = "RubyDungeon";

constexpr int kResultSuccess = 15501;
constexpr int kResultFailure = 15502;
constexpr int kResultWon = 15503;
constexpr int kResultLeft = 15504;
constexpr int kResultLobby = 15505;
constexpr int kResultRetry = 15506;
constexpr int kResultRepeat = 15507;
constexpr int kResultWonGroup = 15508;
constexpr float kRepeatSeconds = 3;

bool InClan() { return Main::m_UserData->m_MyClanData.m_ClanIndex != kNoClan; }

void AddClan(RequestPacket& keys) { keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex); }

}  // namespace

// Monsters are 250 levels above the mine, so mine level 10 gives level 260. The map comes from the
// tower floor with the mine's level as its index, or from floor 202 when there is none; if that is
// missing too, the map index is 0.
StageStateTable RubyDungeonStage(int mineLevel) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const TestTowerTable* floor = tables.Find_TST_Table(mineLevel);
    if (!floor) floor = tables.Find_TST_Table(kLastMapFloor);
    return {.m_iMonsterLevel = mineLevel + kLevelOverMine,
            .m_UseMapIndex = floor ? floor->m_iMapIndex : 0,
            .m_iMGT_Index = kGroup};
}

// The list runs from high to low and the first bound that is met wins, so its order matters: 75
// fails 91, meets 71 and gives "ui_shop_ruby4". Below 11 nothing fits, and ShowFigures takes the
// empty name as a sign to keep the present picture.
const char* RubyMinePicture(int percent) {
    constexpr std::pair<int, const char*> kPictures[] = {{91, "ui_shop_ruby5"},
                                                         {71, "ui_shop_ruby4"},
                                                         {51, "ui_shop_ruby3"},
                                                         {31, "ui_shop_ruby2"},
                                                         {11, "ui_shop_ruby1"}};
    for (const auto& [least, picture] : kPictures) {
        if (percent >= least) return picture;
    }
    return "";
}

void RubyDungeonWindow::InitGUI() {
    m_LevelLabel = &Find<Label>(kLevelLabel);
    m_GibuPointLabel = &Find<Label>(kGivenLabel);
    m_GetRubyLabel = &Find<Label>(kWonLabel);
    m_MineSprite = &Find<Sprite>(kPicture);
    m_LeftRubyLabel = &Find<Label>(kLeftLabel);
    m_GaugeSlider = &Find<Gauge>(kGauge);
    m_GaugePointLabel = &Find<Label>(kPointsLabel);
    m_GaugePercentLabel = &Find<Label>(kPercentLabel);
    m_GibuCntLabel = &Find<Label>(kAmountLabel);
    m_EnterGroup = &FindNode(kEnterId);
    // The gauge stands in the group of the donation's controls.
    m_GibuGroup = m_GaugeSlider->GetNode().Parent();
    Bind(kDonateId, &RubyDungeonWindow::ClickMedalGibu);
    Bind(kEnterId, &RubyDungeonWindow::ClickEnterRubyDungeon);
    Bind(kAmount10, &RubyDungeonWindow::ClickMedalGibu10);
    Bind(kAmount100, &RubyDungeonWindow::ClickMedalGibu100);
    Bind(kAmount1000, &RubyDungeonWindow::ClickMedalGibu1000);
    Bind(kCloseId, &RubyDungeonWindow::CloseWindow);
    // Writes the starting amount into its label, which must be found by then.
    SetGibuCnt(m_GibuCnt);

    // These handlers are how the deck window and the stage reach the mine without knowing this
    // class. The result window is looked up when asked for, as it is installed after this one.
    Main::m_DeckWindowManager->Mode(StageType::RubyDungeon).m_Start = [this] { Start(REQ_StartRubyDungeon()); };
    BattleMode& battle = Main::m_Stage->Mode(StageType::RubyDungeon);
    battle.m_EndRequest = [this] { return REQ_RubyDungeonClear(); };
    battle.m_OpenWindow = [this] { OpenWindow(); };
    battle.m_IsResultShown = [] { return Main::m_RubyDungeonResultWindow->m_isVisible; };
}

// Keeps the amount and its label in step; REQ_rubydungeongibu sends this same number.
void RubyDungeonWindow::SetGibuCnt(int medals) {
    m_GibuCnt = medals;
    m_GibuCntLabel->SetText(Format("{0}", medals));
}

// The window opens in both cases. A member sees the former figures until the reply arrives, and a
// player without a clan sees zeros.
void RubyDungeonWindow::OpenWindow() {
    if (InClan()) {
        Start(REQ_getrubydungeoninfo());
    } else {
        ShowText(Text::ClanMembersOnly);
        ShowFigures(0, 0, 0, 0, 0);
        // Set after ShowFigures, which picks no picture for a gauge of 0.
        m_MineSprite->SetSprite("ui_shop_ruby5");
    }
    Window::OpenWindow();
}

void RubyDungeonWindow::ShowFigures(int level, int given, int won, int left, int gauge) {
    // Levels count from 0 in the data and from 1 on screen, so level 0 reads "Lv.1".
    m_LevelLabel->SetText(Format("Lv.{0}", level + 1));
    m_GibuPointLabel->SetText(Format("{0:N0}", given));
    m_GetRubyLabel->SetText(Format("{0:N0}", won));
    m_LeftRubyLabel->SetText(Format("{0:N0}", left));
    m_GaugePointLabel->SetText(Format("{0:N0} / {1:N0}", gauge, kRubyMineGauge));
    const double fill = static_cast<double>(gauge) / kRubyMineGauge;
    // Cuts off instead of rounding, so a gauge at 99.9% reads "99%" and the full 100 appears only
    // when the goal is met.
    const int percent = static_cast<int>(std::trunc(fill * 100));
    m_GaugePercentLabel->SetText(Format("{0}%", percent));
    m_GaugeSlider->SetValue(fill);
    if (const char* picture = RubyMinePicture(percent); *picture) m_MineSprite->SetSprite(picture);
    // The two tests exclude each other: with rubies left the way in is shown, and with none the
    // donation controls are.
    m_EnterGroup->SetActive(left >= 1);
    m_GibuGroup->SetActive(left <= 0);
}

void RubyDungeonWindow::UpdateWindow() {
    const UserData& user = *Main::m_UserData;
    const ClanData& clan = user.m_MyClanData;
    ShowFigures(user.m_iRubyDungeonLevel, user.m_iRubyDungeonMyGibuPoint, user.m_iRubyDungeonMyGetRubyCnt,
                clan.m_iRubyDungeonLeftRuby, clan.m_iRubyDungeonGauge);
}

// A check against the balance known here, to spare a request that cannot succeed. The medals are
// not deducted until the reply brings the new balance.
void RubyDungeonWindow::ClickMedalGibu() {
    if (!InClan()) return ShowText(Text::ClanMembersOnly);
    if (!Main::m_UserData->m_MedalController.isEnoughValue(m_GibuCnt)) return ShowText(Text::NotEnoughMedals);
    Start(REQ_rubydungeongibu());
}

void RubyDungeonWindow::ClickEnterRubyDungeon() {
    if (!InClan()) return ShowText(Text::ClanMembersOnly);
    if (!Main::m_UserData->m_MedalController.isEnoughValue(kRubyMineEntryMedals))
        return ShowText(Text::NotEnoughMedals);
    // This copy is for the deck window. EnterStage builds the stage again from the level that
    // holds when the battle starts.
    m_Stage = RubyDungeonStage(Main::m_UserData->m_iRubyDungeonLevel);
    Main::m_DeckWindowManager->OpenWindow(m_Stage, ErrorList::GetErrorText(Text::TitleRubyDungeon),
                                          StageType::RubyDungeon, 0);
}

void RubyDungeonWindow::EnterStage() {
    m_Stage = RubyDungeonStage(Main::m_UserData->m_iRubyDungeonLevel);
    // RubyDungeonStage leaves the name unset, so it is added here before the stage opens.
    m_Stage.m_StageName = kStageName;
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::RubyDungeon;
    room.OpenStage(m_Stage);
}

Routine RubyDungeonWindow::REQ_getrubydungeoninfo() {
    return Main::m_PHPServerLayer->Send("getrubydungeoninfo", AddClan);
}

void RubyDungeonWindow::RES_getrubydungeoninfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const int level = row.Int(1);
        const int given = row.Int(2);
        const int won = row.Int(3);
        const int left = row.Int(4);
        const int gauge = row.Int(5);
        UserData& user = *Main::m_UserData;
        user.m_iRubyDungeonLevel = level;
        user.m_iRubyDungeonMyGibuPoint = given;
        user.m_iRubyDungeonMyGetRubyCnt = won;
        user.m_MyClanData.m_iRubyDungeonLeftRuby = left;
        user.m_MyClanData.m_iRubyDungeonGauge = gauge;
    });
    // Comes after the rows, since it draws from the user and clan data they fill.
    UpdateWindow();
}

Routine RubyDungeonWindow::REQ_rubydungeongibu() {
    // The amount is copied, so a click on another amount cannot change a request already made.
    const int medals = m_GibuCnt;
    return Main::m_PHPServerLayer->Send("rubydungeongibu", [medals](RequestPacket& keys) {
        AddClan(keys);
        keys.Add("GibuCnt", medals);
    });
}

void RubyDungeonWindow::RES_rubydungeongibu(const ReplyPacket& reply) {
    if (Refused(reply, {{"5", Text::RubyMineAlreadyOpen}})) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::int64_t medals = row.Long(1);
        const int gauge = row.Int(2);
        const bool opened = row.Int(3) == 1;
        const int given = row.Int(4);
        UserData& user = *Main::m_UserData;
        user.m_MedalController.SetValue(medals);
        user.m_MyClanData.m_iRubyDungeonGauge = gauge;
        user.m_iRubyDungeonMyGibuPoint = given;
        if (!opened) return UpdateWindow();
        ShowText(Text::RubyMineOpened);
        // This reply holds neither the rubies left nor the level. Opening the window again
        // requests them; a mere redraw would use the old count of rubies and could keep the way in
        // hidden.
        OpenWindow();
    });
}

Routine RubyDungeonWindow::REQ_StartRubyDungeon() {
    return Main::m_PHPServerLayer->Send("startrubydungeon", AddClan, kTimeOut);
}

void RubyDungeonWindow::RES_StartRubyDungeon(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool started = false;
    reply.ForEachRow([&started](const ReplyRow& row) {
        // The server's balance, with the entry fee settled, replaces the local one.
        Main::m_UserData->m_MedalController.SetValue(row.Long(1));
        started = true;
    });
    // Without a row the start is not confirmed, so the window stays and no stage opens.
    if (!started) return;
    Main::m_Stage->m_StageType = StageType::RubyDungeon;
    Main::m_BattleManager->ResetGroupInfo();
    CloseWindow();
    EnterStage();
}

Routine RubyDungeonWindow::REQ_RubyDungeonClear() {
    const ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
    // Anything but 1 is sent as 0, so the server gets a plain yes or no. Both values are copied,
    // because `tally` refers to live battle data.
    const int cleared = tally.m_isClear == 1 ? 1 : 0;
    const int stageIndex = tally.m_StageIndex;
    return Main::m_PHPServerLayer->Send(
        "rubydungeonclear",
        [cleared, stageIndex](RequestPacket& keys) {
            AddClan(keys);
            keys.Add("isClear", cleared).Add("StageIndex", stageIndex);
        },
        kTimeOut);
}

// `won` is the yield of this run and `allWon` the player's total. The rubies left go to the result
// window alone; the clan's stored count changes with the next getrubydungeoninfo reply.
void RubyDungeonWindow::RES_RubyDungeonClear(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const std::int64_t rubies = row.Long(1);
        const int won = row.Int(2);
        const int allWon = row.Int(3);
        const int cleared = row.Int(4);
        const int left = row.Int(5);
        const int level = row.Int(6);
        UserData& user = *Main::m_UserData;
        user.m_JewelController.SetValue(rubies);
        user.m_iRubyDungeonMyGetRubyCnt = allWon;
        user.m_iRubyDungeonLevel = level;
        Main::m_RubyDungeonResultWindow->OpenWindow(won, left, cleared);
    });
}

// The repeat slot is added in code to a node of the layout, and must be in place before OpenWindow
// resets its bar.
void RubyDungeonResultWindow::InitGUI() {
    m_AutoRepeatSlot = &FindNode(kResultRepeat).Add<StageAutoRepeatSlot>();
    Bind(kResultLobby, &RubyDungeonResultWindow::ClickLobbyBtn);
    Bind(kResultRetry, &RubyDungeonResultWindow::ClickRetryBtn);
}

void RubyDungeonResultWindow::OpenWindow(int won, int left, int cleared) {
    Window::OpenWindow();
    m_AutoRepeatSlot->m_AutoRepeatProgress->SetValue(0);
    Find<Label>(kResultWon).SetText(Format("{0:N0}", won));
    Find<Label>(kResultLeft).SetText(Format("{0:N0}", left));
    const bool success = cleared == 1;
    Main::m_SFXManager->PlaySound(success ? "victory_2" : "stagefail_2");
    FindNode(kResultSuccess).SetActive(success);
    FindNode(kResultFailure).SetActive(!success);
    // A cleared run can still bring no rubies, and then the group with the amount stays hidden.
    FindNode(kResultWonGroup).SetActive(success && won > 0);
    ProgressAuto();
}

// Fills the bar over 3 s and then retries. The toggle is asked at each step, so switching it off
// empties the bar at once and switching it on again shows the time already run. With InSine the
// bar starts slowly: after 1.5 s it stands at 1 - cos(45°), about 0.29.
void RubyDungeonResultWindow::ProgressAuto() {
    Gauge& bar = *m_AutoRepeatSlot->m_AutoRepeatProgress;
    const Toggle& toggle = *m_AutoRepeatSlot->m_AutoToggle;
    const auto show = [&bar, &toggle](float fraction) { bar.SetValue(toggle.IsOn() ? fraction : 0); };
    Tween::Value(GetNode(), 0, 1, show, {.m_Time = kRepeatSeconds, .m_Ease = Ease::InSine, .m_OnComplete = [this] {
                                             // Asked again at the end, because the player may have
                                             // left or switched the toggle off in the meantime;
                                             // without the check on m_isVisible a closed window
                                             // would start another run.
                                             if (m_isVisible && m_AutoRepeatSlot->m_AutoToggle->IsOn()) ClickRetryBtn();
                                         }});
}

// Goes through the deck window rather than straight to EnterStage, because a new run needs the
// server's consent and another entry fee.
void RubyDungeonResultWindow::ClickRetryBtn() {
    CloseWindow();
    Main::m_DeckWindowManager->ClickEnterStage();
}

// Leaves by way of the pause window's own exit, so this class keeps no second path back to the
// lobby.
void RubyDungeonResultWindow::ClickLobbyBtn() {
    CloseWindow();
    Main::m_PauseWindow->ClickGoBack();
}

}  // namespace crownlane
