/*
 * Runs the clan boss mode from the page of icons through the battle to its result. A click on the
 * current boss opens the deck window, whose start handler sends the start request; the reply to it
 * opens the stage. During and after the battle the stage calls back through the BattleMode
 * handlers set in InitGUI. REQ methods build requests and RES methods take the replies, storing
 * the figures in the shared user and clan data, from which the icons and labels are drawn. When
 * the server refuses the end of a battle, the result is worked out locally.
 */
#include "modes/clan/GuildBossWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/clan/GuildBossResultWindow.h"
#include "modes/ranked/WorldBossWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/ClanRules.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/RubyPrices.h"
#include "wars/siege/SiegeFigures.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 11802;
constexpr int kRefillLabel = 11803;
constexpr int kTodayTryLabel = 11804;
constexpr int kTriesLabel = 11805;
constexpr int kBuyId = 11806;
constexpr int kFirstIcon = 11810;
constexpr int kMap = 15;
constexpr int kGroup = 1000;
constexpr int kLevel = 250;
constexpr const char* kOpenBuilding = "ui_GuildBossTown0";
constexpr const char* kClosedBuilding = "ui_GuildBossTown_off";

// The string is also the name under which InstallClanModes registers RES_reportreducehp, so both
// must change together. The lambda looks up the clan index when it is called, which lets this
// constant exist before any user data does.
const SharedBoss kGuildBoss{
    "reportreducehpguildboss",
    [](RequestPacket& keys) { keys.Add("ClanIndex", Main::m_UserData->m_MyClanData.m_ClanIndex); },
    &BattleManager::m_GuildBossBattleBoss};

const ClanData& MyClan() { return Main::m_UserData->m_MyClanData; }

// The stage is the same for each boss of the chain: level, map and group are fixed, and the boss
// index plays no part.
StageStateTable BossStage() { return {.m_iMonsterLevel = kLevel, .m_UseMapIndex = kMap, .m_iMGT_Index = kGroup}; }

// Gives null when the node has no child of that name. GuildBossIcon::UpdateWindow uses the results
// directly, so an icon's layout must hold all six children that Bind asks for.
template <class Widget>
Widget* Part(Node& node, std::string_view name) {
    Node* found = node.Find(name);
    return found ? found->Get<Widget>() : nullptr;
}

}  // namespace

// Adds one point so that a boss with a sliver of health does not read "0%": 1 of 1,000,000 gives
// 0.0001 + 1, shown as "1%". Half of the hit points reads "51%", and a full boss would read 101
// but for the cap at 100.
std::string GuildBossPercentText(std::int64_t left, std::int64_t max) {
    if (left <= 0) return "Clear!";
    // A maximum of 0 says nothing of how much is left.
    if (max <= 0) return "0%";
    const float percent = static_cast<float>(static_cast<double>(left) / static_cast<double>(max)) * 100;
    return Format("{0:N0}%", std::min(percent + 1, 100.0f));
}

// Dividing as double keeps the fraction that integer division would drop: 250 of 1000 gives 0.25.
// A left or maximum of 0 or less gives an empty bar and never reaches the division.
float GuildBossFill(std::int64_t left, std::int64_t max) {
    return left > 0 && max > 0 ? static_cast<float>(static_cast<double>(left) / static_cast<double>(max)) : 0.0f;
}

void GuildBossIcon::Bind(Node& node) {
    m_BuildingSprite = Part<Sprite>(node, "Building");
    m_NameLabel = Part<Label>(node, "Name");
    m_HPBar = Part<Gauge>(node, "HPBar");
    m_HPPercentLabel = Part<Label>(node, "HPPercent");
    m_TryRewardMedalLabel = Part<Label>(node, "TryMedals");
    m_ClearRewardMedalLabel = Part<Label>(node, "ClearMedals");
    // Draws at once, while m_pGBT is still null, so that an icon that never gets a record shows
    // blank texts and a closed building. The user data must exist by now.
    UpdateWindow();
}

void GuildBossIcon::UpdateWindow() {
    const ClanData& clan = MyClan();
    const bool current = m_pGBT && m_pGBT->m_Index == clan.m_iGuildBossAttackIndex;
    // Beaten bosses and the current one have an open building, later ones a closed one. With the
    // current index at 5, icons 0 to 5 are open and 6 onwards closed.
    m_BuildingSprite->SetSprite(m_pGBT && m_pGBT->m_Index <= clan.m_iGuildBossAttackIndex ? kOpenBuilding
                                                                                          : kClosedBuilding);
    m_NameLabel->SetText(m_pGBT ? m_pGBT->m_Name[Main::m_UserData->m_SelectedLanguageIndex] : "");
    m_HPBar->GetNode().SetActive(current);
    // These hit points belong to the clan's current boss, whichever icon this is; that is why the
    // bar is hidden on the others.
    m_HPBar->SetValue(GuildBossFill(clan.m_CurGuildBossLeftHP, clan.m_CurGuildBossMaxHP));
    m_HPPercentLabel->SetText(GuildBossPercentText(clan.m_CurGuildBossLeftHP, clan.m_CurGuildBossMaxHP));
    m_TryRewardMedalLabel->SetText(m_pGBT ? Format("{0:N0}", m_pGBT->m_TryRewardMedalCnt) : "");
    m_ClearRewardMedalLabel->SetText(m_pGBT ? Format("{0:N0}", m_pGBT->m_ClearRewardMedalCnt) : "");
}

// With the current index at 5, icon 4 answers that it is already beaten, icon 6 that it is not
// reached, and icon 5 goes on to the deck.
void GuildBossIcon::ClickBtn() {
    if (!m_pGBT) return;
    const int current = MyClan().m_iGuildBossAttackIndex;
    if (current > m_pGBT->m_Index) return ShowText(Text::GuildBossAlreadyBeaten);
    if (current < m_pGBT->m_Index) return ShowText(Text::GuildBossNotReached);
    Main::m_GuildBossWindow->ClickAttackBtn();
}

void GuildBossWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kBuyId, [this] { ClickAddTryCnt(); });
    m_LeftAddResetTimeLabel = &Find<Label>(kRefillLabel);
    m_LeftAddResetTimeLabel->SetText("");
    m_LeftTryCntLabel = &Find<Label>(kTriesLabel);
    m_TodayTryCntLabel = &Find<Label>(kTodayTryLabel);
    for (int i = 0; i < kIconCount; ++i) {
        GuildBossIcon& icon = m_AzitMapIcons[i];
        icon.Bind(FindNode(kFirstIcon + i));
        // The capture refers to an element of the window's own std::array, whose elements stay put
        // as long as the window does.
        Bind(kFirstIcon + i, [&icon] { icon.ClickBtn(); });
    }

    // The stage, the deck manager and the message box must exist before this runs. The result
    // window need not: the handler looks it up when called, and InstallClanModes installs it after
    // this one.
    BattleMode& battle = Main::m_Stage->Mode(StageType::GuildBoss);
    battle.m_DamageReport = [this] { return REQ_reportreducehp(); };
    battle.m_EndRequest = [this] { return REQ_endguildboss(); };
    battle.m_OpenWindow = [this] { OpenWindow(); };
    battle.m_IsResultShown = [] { return Main::m_GuildBossResultWindow->m_isVisible; };
    Main::m_DeckWindowManager->Mode(StageType::GuildBoss).m_Start = [this] {
        Start(REQ_startguildboss(Main::m_UserData->m_UserInfo.m_MyClanIndex));
    };
    // The price is checked once the player has agreed, against the balance of that moment. Nothing
    // is deducted here; the reply brings the new balance.
    Main::m_MessageBoxManager->OnYes(GameMessageType::AddGuildBossTryCnt, [this] {
        if (!Main::m_UserData->m_JewelController.isEnoughValue(kExtraTryPrice)) return ShowText(Text::NotEnoughRubies);
        Start(REQ_addguildbosstrycnt());
    });
}

// Opens without waiting for the reply, so the icons show the figures last drawn until
// RES_getguildbossinfo redraws them.
void GuildBossWindow::OpenWindow() {
    if (MyClan().m_ClanIndex == kNoClan) return ShowText(Text::ClanMembersOnly);
    Start(REQ_getguildbossinfo());
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Window::OpenWindow();
}

void GuildBossWindow::UpdateWindow() {
    const int current = MyClan().m_iGuildBossAttackIndex;
    // Rounds down to the start of a page of 13. A current index of 17 gives 17 - 4 = 13, so the
    // icons stand for bosses 13 to 25.
    const int pageStart = current - current % kIconCount;
    for (int i = 0; i < kIconCount; ++i) {
        GuildBossIcon& icon = m_AzitMapIcons[i];
        // At the end of the table the icons without a record are left as they were.
        if (const GuildBossTable* record = Main::m_GameTableManager->Find_GBT_Table(pageStart + i)) {
            icon.m_pGBT = record;
            icon.UpdateWindow();
        }
    }
    m_LeftTryCntLabel->SetText(
        FormatText(Text::TriesLeft, Main::m_UserData->m_iLeftGuildBossAttackCnt, kGuildBossTries));
}

void GuildBossWindow::Update() {
    // Counts down in real time and refreshes the countdown about once a second. Resetting to 1
    // drops the overshoot, which does no harm since the text is worked out from the server time
    // and not from a tally of ticks.
    m_UpdatTime -= GetTime().m_RealDelta;
    if (m_UpdatTime > 0) return;
    m_UpdatTime = 1;
    UpdateLeftAddResetTimeLabel();
}

void GuildBossWindow::UpdateLeftAddResetTimeLabel() {
    // A time of 0 means that no reply has set one yet, and the label stays blank as InitGUI left
    // it.
    if (m_LastGuildBossAttackCntResetTime <= 0) return;
    m_LeftAddResetTimeLabel->SetText(
        CountdownText(m_LastGuildBossAttackCntResetTime + kGuildBossRefillSeconds - Main::m_ServerTime));
}

// Only asks; the request goes out from the OnYes handler in InitGUI.
void GuildBossWindow::ClickAddTryCnt() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::AddGuildBossTryCnt, FormatText(Text::AskAddGuildBossTries));
}

// Sends nothing yet. The deck window gets the stage, and REQ_startguildboss follows from the
// m_Start handler registered for this stage type.
void GuildBossWindow::ClickAttackBtn() {
    m_pSST = BossStage();
    Main::m_DeckWindowManager->OpenWindow(m_pSST, ErrorList::GetErrorText(Text::TitleGuildBoss), StageType::GuildBoss,
                                          0);
}

// Called once the server has agreed to the start. The type is set before OpenStage, so the stage
// opens in the mode whose handlers InitGUI filled in.
void GuildBossWindow::OpenGuildBossStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::GuildBoss;
    m_pSST = BossStage();
    room.OpenStage(m_pSST);
}

Routine GuildBossWindow::REQ_getguildbossinfo() {
    return Main::m_PHPServerLayer->Send("getguildbossinfo", [](RequestPacket& keys) {
        keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex);
    });
}

void GuildBossWindow::RES_getguildbossinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    // The columns are read into locals before anything is stored, so a read that throws leaves the
    // former figures whole instead of half replaced.
    const int current = row.Int(3);
    const std::int64_t left = row.Long(4);
    const std::int64_t max = row.Long(5);
    const int tries = row.Int(6);
    const int refill = row.Int(7);
    ClanData& clan = Main::m_UserData->m_MyClanData;
    clan.m_iGuildBossAttackIndex = current;
    clan.m_CurGuildBossLeftHP = left;
    clan.m_CurGuildBossMaxHP = max;
    Main::m_UserData->m_iLeftGuildBossAttackCnt = tries;
    m_LastGuildBossAttackCntResetTime = refill;
    UpdateWindow();
    // Shows the new refill time at once rather than at the next tick of Update.
    UpdateLeftAddResetTimeLabel();
}

Routine GuildBossWindow::REQ_startguildboss(int clanIndex) {
    return Main::m_PHPServerLayer->Send("startguildboss", [clanIndex](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt).Add("ClanIndex", clanIndex);
    });
}

// Listed result codes get their own message, and any refusal ends here with the window still open.
// On success the count, tries, medals and boss hit points are taken over before the stage opens,
// since the battle is set up from them.
void GuildBossWindow::RES_startguildboss(const ReplyPacket& reply) {
    if (Refused(reply, {{"2", Text::NotBattleTime},
                        {"3", Text::TargetAlreadyFallen},
                        {"4", Text::ClanMembersOnly},
                        {"5", Text::NoTriesLeft}})) {
        return;
    }
    bool started = false;
    reply.ForEachRow([&started](const ReplyRow& row) {
        const int startCount = row.Int(1);
        const int tries = row.Int(2);
        const std::int64_t hitPoints = row.Long(3);
        const std::int64_t medals = row.Long(4);
        UserData& user = *Main::m_UserData;
        Main::m_Stage->m_StageType = StageType::GuildBoss;
        user.m_UserInfo.m_StageStartCnt = startCount;
        user.m_iLeftGuildBossAttackCnt = tries;
        user.m_MedalController.SetValue(medals);
        Main::m_BattleManager->SetServerStageStartInfo(
            {.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = hitPoints});
        started = true;
    });
    // An accepted reply without rows carries no hit points to fight against, so the window stays
    // open and no battle begins.
    if (!started) return;
    // The hideout map and the PvP window are not part of this game; there is nothing else to close.
    CloseWindow();
    // The group info is reset before the stage opens, so that nothing of it carries over from an
    // earlier battle.
    Main::m_BattleManager->ResetGroupInfo();
    OpenGuildBossStage();
}

Routine GuildBossWindow::REQ_reportreducehp() {
    // m_Reports is shared with RES_reportreducehp, so the request and its reply work on the same
    // state.
    return BossDamageReport(*Main::m_PHPServerLayer, kGuildBoss, m_Reports);
}

void GuildBossWindow::RES_reportreducehp(const ReplyPacket& reply) {
    TakeBossDamageReport(reply, kGuildBoss, m_Reports);
}

Routine GuildBossWindow::REQ_endguildboss() {
    const BattleManager& battle = *Main::m_BattleManager;
    // Damage and hit points are worked out now and captured by value, so the request does not
    // depend on what the battle holds when the lambda runs.
    const std::int64_t damage = battle.m_ClientStageStartInfo.m_TotalAttackValue;
    const double bossHP =
        EndBossHitPoints(HitPointsOf(battle.m_GuildBossBattleBoss), battle.m_ClientStageStartInfo.m_RaidBossMaxHP);
    return Main::m_PHPServerLayer->Send("endguildboss", [damage, bossHP](RequestPacket& keys) {
        keys.Add("StageStartCnt", Main::m_UserData->m_UserInfo.m_StageStartCnt)
            .Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex)
            .Add("AttackPoint", damage)
            .Add("CurBossHP", Format("{0}", bossHP));
    });
}

// The result window opens whatever the reply says. An accepted reply supplies the figures itself;
// otherwise they come from FillResultLocally, so the player is not left in a finished battle.
void GuildBossWindow::RES_endguildboss(const ReplyPacket& reply) {
    if (reply.IsOk()) return OpenResult(reply);
    const std::pair<const char*, int> texts[] = {{"0", 0},
                                                 {"2", Text::NotBattleTime},
                                                 {"3", Text::BattlePeriodOver},
                                                 {"4", Text::NotRegisteredHere},
                                                 {"5", Text::TargetAlreadyFallen}};
    for (const auto& [code, text] : texts) {
        if (reply.m_Result != code) continue;
        text ? ShowText(text) : ShowText("");
        // A refused reply's row is not read for a new start count, so the local one is raised by
        // hand to stay in step. For a code outside the list there is no message and the count
        // stays as it is.
        ++Main::m_UserData->m_UserInfo.m_StageStartCnt;
    }
    FillResultLocally();
    Main::m_GuildBossResultWindow->OpenWindow(m_AzitResultInfo);
}

void GuildBossWindow::OpenResult(const ReplyPacket& reply) {
    reply.ForEachRow([this](const ReplyRow& row) {
        int startCount = 0;
        const std::optional<AzitResultInfo> read = ReadEndRow(row, startCount);
        // Throws before the start count or the result is stored, so an unreadable row changes
        // neither.
        if (!read) throw BadReply("the hit points left are no number");
        const AzitResultInfo& result = *read;
        Main::m_UserData->m_UserInfo.m_StageStartCnt = startCount;
        m_AzitResultInfo = result;
        result.iIsMyConqure == 1 ? ShowText(Text::Conquered) : ShowText(Text::TargetHPLeft, result.iLeftHP);
        Main::m_GuildBossResultWindow->OpenWindow(m_AzitResultInfo);
    });
}

// Builds the same structure as the server's row would, from the boss's hit points, its maximum and
// the damage dealt, so the result window needs no second way of drawing.
void GuildBossWindow::FillResultLocally() {
    const BattleManager& battle = *Main::m_BattleManager;
    m_AzitResultInfo =
        LocalResult(HitPointsOf(battle.m_GuildBossBattleBoss), battle.m_ClientStageStartInfo.m_RaidBossMaxHP,
                    MyClan().m_iGuildBossAttackIndex, battle.m_ClientStageStartInfo.m_TotalAttackValue);
}

Routine GuildBossWindow::REQ_addguildbosstrycnt() { return Main::m_PHPServerLayer->Send("addguildbosstrycnt"); }

void GuildBossWindow::RES_addguildbosstrycnt(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([](const ReplyRow& row) {
        const std::int64_t rubies = row.Long(1);
        const int tries = row.Int(2);
        Main::m_UserData->m_JewelController.SetValue(rubies);
        Main::m_UserData->m_iLeftGuildBossAttackCnt = tries;
    });
    // Redraws from the stored count, so it has to come after the rows are taken over.
    UpdateWindow();
    ShowText(Text::TriesAdded);
}

}  // namespace crownlane
