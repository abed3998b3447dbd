/*
 * Runs the daily raid from the list of bosses to the result of the fight. Tapping a boss copies
 * its record and opens the friend list; the deck window's start action then sends the start
 * request. Its reply places the chosen friends' parties on the field and opens the battle, whose
 * end calls back into this window for the end request. Each boss's state lives in the shared
 * table, where the replies write it and from which the rows are redrawn. A paid reset clears those
 * states together with the list of used friends.
 */
#include "modes/raid/DefenseTownWindow.h"

#include <ctime>

#include "base/Format.h"
#include "base/Parse.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Achievements.h"
#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/raid/RaidFriendListWindow.h"
#include "modes/raid/RaidResultWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/Char4Infos.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 7603;
constexpr int kScrollId = 7605;
constexpr int kGridId = 7606;
constexpr int kResetId = 7607;
constexpr int kTemplateId = 7699;
constexpr int kResetPrice = 1000;
// A full gauge stands for five stars, so a boss of grade 3 fills it to 0.6.
constexpr float kFullStars = 5;
/// The caption that the layout gives a boss's attack button.
constexpr int kAttackCaption = 25343;

// A place in the table can be empty, which gives null. The loops below run over places and not
// over bosses, so they test for it.
const RaidBossTable* BossAt(int place) { return Main::m_GameTableManager->RaidBosses().At(place); }
int BossCount() { return Main::m_GameTableManager->RaidBosses().SlotCount(); }

}  // namespace

std::string RaidCheckDay() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct, whereas localtime would return a shared one. The day is
    // local and padded to two digits, as in "07".
    std::tm local{};
    localtime_r(&now, &local);
    return Format("{0:D2}", local.tm_mday);
}

void RaidListSlot::Awake() {
    Node& row = GetNode();
    m_RaidBossNameLabel = &FindPart<Label>(row, "Name");
    m_StarGauge = &FindPart<Gauge>(row, "Stars");
    m_BossImage = &FindPart<Sprite>(row, "Boss");
    m_GetRewardGoldLabel = &FindPart<Label>(row, "Gold");
    m_LevelLabel = &FindPart<Label>(row, "Level");
    m_XmarkObj = row.Find("Cleared");
    m_FailmarkObj = row.Find("Failed");
    Handle("ClickAttackBtn", [this] { ClickAttackBtn(); });
}

void RaidListSlot::SetData(const RaidBossTable& boss) {
    // The row keeps a pointer, so the record must be the table's own. UpdateWindow then shows
    // whatever state the replies have written there.
    m_pRBT = &boss;
    UpdateWindow();
}

void RaidListSlot::UpdateWindow() {
    const RaidBossTable& boss = *m_pRBT;
    m_RaidBossNameLabel->SetText(Format("{0}", boss.m_BossName[Main::m_UserData->m_SelectedLanguageIndex]));
    m_StarGauge->SetValue(static_cast<float>(boss.m_BossGrade) / kFullStars);
    m_BossImage->SetSprite(boss.m_BossImageFileName);
    // The label shows twice the table's gold. Widening before the multiplication matters:
    // 1,500,000,000 doubled no longer fits in an int.
    m_GetRewardGoldLabel->SetText(Format("{0:N0}", 2 * std::int64_t{boss.m_RewardGold}));
    m_LevelLabel->SetText(Format("Lv. {0}", boss.m_BossLevel));
    // The state is 0 for a boss not yet fought, 1 for one beaten and 2 for one lost to. Any value
    // but 0 also marks the attack button as done.
    m_XmarkObj->SetActive(boss.m_isClear == 1);
    m_FailmarkObj->SetActive(boss.m_isClear == 2);
    CommonFuctions::ShowDone(FindPart<Button>(GetNode(), "Attack"), boss.m_isClear != 0, "button_primary",
                             kAttackCaption, Text::RaidFoughtToday);
}

void RaidListSlot::ClickAttackBtn() {
    // The state is tested again here, so a tap on a finished boss only shows a message.
    if (m_pRBT->m_isClear != 0) return ShowText(Text::AlreadyDoneToday);
    Main::m_DeckWindowManager->m_pRaidBossTable = m_pRBT;
    if (!Main::m_UserData->m_RaidTicketController.isEnoughValue(m_pRBT->m_NeedCouponCnt)) {
        return ShowText(Text::NotEnoughTickets);
    }
    Main::m_DefenseTownWindow->ClickOpenFriendListWindow(*m_pRBT);
}

void DefenseTownWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kResetId, [this] { ClickResetRaid(); });
    m_Slots.InitGUI(*this, kScrollId, kGridId, kTemplateId);

    // The shared battle code reaches the raid through these callbacks. They capture this window,
    // which must therefore live as long as the mode that holds them.
    BattleMode& battle = Main::m_Stage->Mode(StageType::Raid);
    battle.m_EndRequest = [this] { return REQ_EndRaid(); };
    battle.m_OpenWindow = [this] { OpenWindow(); };
    battle.m_BossCharIndex = [this] { return m_CurRaidBossTable.m_BossCHTIndex; };
    battle.m_IsResultShown = [] { return Main::m_RaidResultWindow->m_isVisible; };
    // The deck window's start button leads here for raids, after the friends have been picked.
    Main::m_DeckWindowManager->Mode(StageType::Raid).m_Start = [this] { ClickEnterBattle(); };
    // Registered once at setup; ClickResetRaid merely asks the question. The rubies are checked
    // when the player agrees, so the balance of that moment counts.
    Main::m_MessageBoxManager->OnYes(GameMessageType::ResetRaid, [this] {
        if (!Main::m_UserData->m_JewelController.isEnoughValue(kResetPrice)) return ShowText(Text::NotEnoughRubies);
        Start(REQ_resetraid());
    });
}

void DefenseTownWindow::OpenWindow() {
    const std::string day = RaidCheckDay();
    // The raid's state is requested when the day differs from the one noted last. Noting it before
    // sending keeps a second opening on the same day from asking again.
    if (day != m_LastCheckDay) {
        m_LastCheckDay = day;
        Start(REQ_RaidInfo());
    }
    // Draws the states already in the table without waiting for the reply; RES_RaidInfo draws the
    // list again when it arrives.
    UpdateBossList();
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::RAID);
}

void DefenseTownWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void DefenseTownWindow::UpdateBossList() {
    // The rows are emptied and refilled from the table each time, so a changed state needs only
    // this call to become visible.
    m_Slots.ClearList();
    for (int place = 0; place < BossCount(); ++place) {
        if (const RaidBossTable* boss = BossAt(place)) m_Slots.GetEmptySlot().SetData(*boss);
    }
    m_Slots.Drawn();
}

void DefenseTownWindow::ClickResetRaid() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ResetRaid, FormatText(Text::AskResetRaid, kResetPrice));
}

void DefenseTownWindow::ClickOpenFriendListWindow(const RaidBossTable& boss) {
    // A copy, not a pointer: the start request, the stage and the end request all use this boss,
    // whatever happens to the rows or the table meanwhile.
    m_CurRaidBossTable = boss;
    Main::m_RaidFriendListWindow->OpenWindow();
}

void DefenseTownWindow::ClickEnterBattle() { Start(REQ_StartRaid()); }

void DefenseTownWindow::OpenRaidStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::Raid;
    // A raid has no record in the stage table, so one is made up here with the boss's level and a
    // fixed map and group.
    room.OpenStage({.m_iMonsterLevel = m_CurRaidBossTable.m_BossLevel, .m_UseMapIndex = 999, .m_iMGT_Index = 999});
}

void DefenseTownWindow::UpdateRaidCurClearState(std::string_view list) {
    // One state for each place, separated by commas: "1,0,2" means the first boss is beaten, the
    // second not fought and the third lost. An empty place still uses up its entry.
    const std::vector<std::string_view> states = Split(list, ',');
    // Stops at the shorter of the two lists, so a short reply leaves the remaining bosses
    // unchanged.
    for (int place = 0; place < BossCount() && place < static_cast<int>(states.size()); ++place) {
        // BossAt gives a read-only record, so the writable one is looked up by its index.
        RaidBossTable* boss = Main::m_GameTableManager->Find_RBT_Table(BossAt(place) ? BossAt(place)->m_Index : -1);
        const std::optional<int> state = ParseInt(states[place]);
        // An entry that isn't a number leaves the boss's state alone.
        if (boss && state) boss->m_isClear = *state;
    }
}

void DefenseTownWindow::ResetRaidCurClearState() {
    for (int place = 0; place < BossCount(); ++place) {
        // The index comes from a record of the same table, so the lookup's result is used without
        // a test.
        if (const RaidBossTable* boss = BossAt(place))
            Main::m_GameTableManager->Find_RBT_Table(boss->m_Index)->m_isClear = 0;
    }
}

Routine DefenseTownWindow::REQ_RaidInfo() { return Main::m_PHPServerLayer->Send("raidinfo"); }

void DefenseTownWindow::RES_RaidInfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        Main::m_RaidFriendListWindow->UpdateRaidUsedFriendList(row.Text(1));
        UpdateRaidCurClearState(row.Text(2));
    });
    // Redrawn once after all rows, since the window may already show the older states.
    UpdateBossList();
}

Routine DefenseTownWindow::REQ_StartRaid() {
    // The boss and the friends are captured by value, so the packet holds the choice made at this
    // moment and not a later one.
    const int boss = m_CurRaidBossTable.m_Index;
    const std::string friends = Main::m_RaidFriendListWindow->GetCurUsedFriendListString();
    return Main::m_PHPServerLayer->Send("startraid", [boss, friends](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("RaidBossIndex", boss)
            .Add("UsedFriendList", friends);
    });
}

void DefenseTownWindow::RES_StartRaid(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Set only by a row. An accepted reply without rows changes no balance and opens no battle.
    bool started = false;
    reply.ForEachRow([&started](const ReplyRow& row) {
        const int startCount = row.Int(1);
        const std::string& used = row.Text(2);
        const std::int64_t tickets = row.Long(3);
        Main::m_Stage->m_StageType = StageType::Raid;
        Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        Main::m_RaidFriendListWindow->UpdateRaidUsedFriendList(used);
        Main::m_UserData->m_RaidTicketController.SetValue(tickets);
        Main::m_BattleManager->SetServerStageStartInfo({.m_ItemDropCnt = {-1, -1, -1, 0}});
        started = true;
    });
    if (!started) return;
    BattleManager& battle = *Main::m_BattleManager;
    // The groups of an earlier battle are cleared before the friends are added, or they could mix
    // with the new ones.
    battle.ResetGroupInfo();
    // The friends' groups count from 1 in the order of selection, so two friends take groups 1 and
    // 2; group 0 isn't filled here.
    int group = 1;
    for (const FriendPtr& friendData : Main::m_RaidFriendListWindow->m_SelectedFriendList) {
        const FriendData& shown = *friendData;
        const Party team = ReadShownParty(shown.m_strChar4Infos, shown.m_CurSelectedChar, *Main::m_GameTableManager);
        battle.SetGroupInfo(true, group++, team, shown.m_CurPrincessCostumIndex, shown.m_UserName,
                            shown.m_CurBattleRating, shown.m_ArtifactState, shown.m_iPetIndex, shown.m_fPetExp);
    }
    // The stage opens after the groups are set, and this window closes last.
    OpenRaidStage();
    CloseWindow();
}

Routine DefenseTownWindow::REQ_EndRaid() {
    // Only 1 counts as a win. Both counters move before the request is sent, so they don't depend
    // on the reply.
    const bool won = Main::m_BattleManager->m_ClientStageStartInfo.m_isClear == 1;
    Count(kRaidsFought);
    if (won) Count(kRaidsWon);
    const int boss = m_CurRaidBossTable.m_Index;
    return Main::m_PHPServerLayer->Send("endraid", [boss, won](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("RaidBossIndex", boss)
            .Add("isWin", won ? 1 : 0);
    });
}

void DefenseTownWindow::RES_EndRaid(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int startCount = row.Int(1);
        const std::int64_t gold = row.Long(2);
        const std::string& states = row.Text(3);
        const int won = row.Int(4);
        const int weapon = row.Int(5);
        Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        // Writes the fought boss's new state to the table; the rows show it when OpenWindow next
        // redraws them.
        UpdateRaidCurClearState(states);
        m_DefenseTowerBossData = {.m_isWin = won, .m_DropSpecialWeaponIndex = weapon};
        // -1 means that no weapon dropped. A weapon missing from the table is still passed to the
        // result window but isn't counted.
        if (weapon != -1) {
            if (SpecialWeaponTable* record = Main::m_GameTableManager->Find_SWT_Table(weapon)) ++record->m_CurCnt;
        }
        Main::m_UserData->m_GoldController.SetValue(gold);
        // The result opens after the states, the weapon and the gold are stored, so it can rely on
        // the new values.
        Main::m_RaidResultWindow->OpenWindow(m_DefenseTowerBossData);
    });
}

// The request carries no price; the balance after the reset comes back in the reply.
Routine DefenseTownWindow::REQ_resetraid() { return Main::m_PHPServerLayer->Send("resetraid"); }

void DefenseTownWindow::RES_resetraid(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::int64_t rubies = row.Long(1);
        Main::m_RaidFriendListWindow->RaidUsedFriendListReset();
        // The states must be cleared before the redraw that follows, or the rows would still show
        // the bosses as fought.
        ResetRaidCurClearState();
        UpdateBossList();
        Main::m_UserData->m_JewelController.SetValue(rubies);
        ShowText(Text::ResetDone);
    });
}

}  // namespace crownlane
