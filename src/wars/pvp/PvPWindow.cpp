/*
 * Fills the chair cards from the server's list, counts the attack cooldown and leads a chosen
 * chair through the deck window into a battle. InitGUI comes first, as it binds the cards and
 * labels and registers what the deck window and the message box call back. ClickBattle leaves its
 * card with the deck window manager, and the deck's start callback picks it up there and passes it
 * to ClickEnterBattle. Update and the reset reply share m_LastPvPElapsedTime, which
 * ClickEnterBattle also tests.
 */
#include "wars/pvp/PvPWindow.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/RubyPrices.h"
#include "wars/pvp/PVPManager.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 3801;
constexpr int kCoolTimeLabelId = 3802;
constexpr int kOwnCardId = 3803;
constexpr int kResetId = 3804;
// Chair n is the node with id 3820 + n, so chair 4 is node 3824.
constexpr int kFirstChairId = 3820;
/// Below it the ready label asks for more levels.
constexpr int kPvPLevel = 26;

/// One row of the chair list, read whole before anything changes.
struct ChairRow {
    // Columns are taken by position: 0 is the chair, 1 to 14 the holder, 15 to 17 his master hero.
    // A column inserted in the middle would shift every one after it.
    explicit ChairRow(const ReplyRow& row) : m_Chair(row.Int(0)) {
        FriendData user;
        user.m_UserID = row.Text(1);
        user.m_UserName = row.Text(2);
        user.m_MaxBattleRating = row.Int(3);
        user.m_CurSelectedChar = row.Text(4);
        user.m_strChar4Infos = row.Text(5);
        user.m_CurPrincessCostumIndex = row.Int(6);
        user.m_CurRovoduvadCostumIndex = row.Int(7);
        user.m_iPetIndex = row.Int(8);
        user.m_fPetExp = row.Float(9);
        user.m_ArtifactState = row.Text(10);
        user.m_FriendMessage = row.Text(11);
        user.m_ClanLevel = row.Int(12);
        user.m_ClanName = row.Text(13);
        user.m_LastPvPChangeTime = row.Int(14);
        m_User = std::make_shared<const FriendData>(std::move(user));
        m_Master = MakeMasterHero(row.Int(15), row.Int(16), row.Int(17));
    }

    int m_Chair;
    FriendPtr m_User;
    HeroPtr m_Master;
};

}  // namespace

void PvPWindow::InitGUI() {
    Bind(kCloseId, &PvPWindow::CloseWindow);
    Bind(kResetId, &PvPWindow::ClickResetAttackTime);
    m_LeftAttackCoolTimeLabel = &Find<Label>(kCoolTimeLabelId);
    m_ResetAttackTimeBtnObj = &FindNode(kResetId);
    m_PvPMyCharSlot.Bind(FindNode(kOwnCardId), 0, true);
    for (int chair = 0; chair < kPvPChairCount; ++chair) {
        m_NewPVPCharSlot[chair].Bind(FindNode(kFirstChairId + chair), chair, false);
    }
    // Both callbacks capture this window, so it must outlive their use by the deck mode. A player
    // who holds a chair may not attack another.
    DeckMode& deck = Main::m_DeckWindowManager->Mode(StageType::PVP);
    deck.m_MayAttack = [this] { return !m_FindMyID(); };
    deck.m_Start = [this] {
        NewPVPCharSlot* card = Main::m_DeckWindowManager->m_pNewPVPCharSlot;
        if (card) ClickEnterBattle(*card);
    };
    Main::m_MessageBoxManager->OnYes(GameMessageType::PvPAttackReset, [this] {
        // The balance is tested when Yes is pressed, not when the question is put. Nothing is
        // deducted here; the reply brings the new balance.
        if (!Main::m_UserData->m_JewelController.isEnoughValue(kAttackResetPrice))
            return ShowText(Text::NotEnoughRubies);
        Start(REQ_resetpvpattacktime());
    });
}

void PvPWindow::OpenWindow() {
    Start(Req_Info());
    ShowMyMasterChar();
    // Zero lets the next running Update refresh the label at once instead of waiting out the rest
    // of a second.
    m_fUpdateTime = 0;
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::PVP);
}

Routine PvPWindow::Req_Info() { co_await REQ_getpvpchairlist(); }

void PvPWindow::Update() {
    // m_LastCheckTime stands still while the count is stopped, so code that starts the count must
    // set it too, or the next frame adds the whole gap.
    if (m_LastPvPElapsedTime == 0) return;
    const double now = GetPorts().m_Clock.Now();
    // The elapsed time comes from the clock, so a pause between two updates is counted in full.
    // The frame delta below only paces the label, once a second.
    m_LastPvPElapsedTime += now - m_LastCheckTime;
    m_LastCheckTime = now;
    m_fUpdateTime -= GetTime().m_Delta;
    if (m_fUpdateTime > 0 || !m_LeftAttackCoolTimeLabel) return;
    m_fUpdateTime = 1;
    const bool ready = m_LastPvPElapsedTime >= m_AttackCoolTime;
    m_ResetAttackTimeBtnObj->SetActive(!ready);
    if (!ready) return UpdateLeftTimeLabel();
    const int level = Main::m_CharacterManager->GetLevel(static_cast<int>(Main::m_UserData->m_UserInfo.m_Exp));
    m_LeftAttackCoolTimeLabel->SetText(
        ErrorList::GetErrorText(level < kPvPLevel ? Text::PvPNeedsLevel : Text::ReadyToAttack));
}

void PvPWindow::UpdateLeftTimeLabel() {
    const int left = static_cast<int>(m_AttackCoolTime - m_LastPvPElapsedTime);
    // The first figure is the minutes past the last whole hour: 754 seconds left give 12 - 0 and
    // 34, shown as "12 : 34".
    m_LeftAttackCoolTimeLabel->SetText(Format("{0:00} : {1:00}", left / 60 - left / 3600 * 60, left % 60));
}

bool PvPWindow::m_FindMyID() const {
    const std::string& me = Main::m_UserData->m_UserInfo.m_ID;
    return std::ranges::any_of(m_NewPVPCharSlot, [&me](const NewPVPCharSlot& card) { return card.IsHeldBy(me); });
}

void PvPWindow::ShowMyMasterChar() {
    const UserInfo& info = Main::m_UserData->m_UserInfo;
    m_PvPMyCharSlot.SetData(MakeOwnCardPlayer(),
                            MakeMasterHero(static_cast<int>(info.m_Exp), info.m_CurExpCharTableIndex, 0));
}

void PvPWindow::ClickBattle(NewPVPCharSlot& card) {
    DeckWindowManager& deck = *Main::m_DeckWindowManager;
    // This points into m_NewPVPCharSlot, so a chair list that arrives while the deck is open
    // changes the card the battle will use.
    deck.m_pNewPVPCharSlot = &card;
    deck.OpenWindow(m_DeckStage, ErrorList::GetErrorText(Text::TitlePvP), StageType::PVP, 0);
}

void PvPWindow::ClickEnterBattle(NewPVPCharSlot& card) {
    // The cooldown is tested here and not in ClickBattle, so the player can still open the deck
    // while he waits.
    if (m_LastPvPElapsedTime < m_AttackCoolTime) return ShowText(Text::PvPCoolingDown);
    Main::m_PVPManager->SetEnemyInfo(card);
}

void PvPWindow::ClickResetAttackTime() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::PvPAttackReset,
                                           FormatText(Text::AskResetPvPCooldown, kAttackResetPrice));
}

Routine PvPWindow::REQ_getpvpchairlist() { return Main::m_PHPServerLayer->Send("getpvpchairlist", {}); }

void PvPWindow::RES_getpvpchairlist(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Only the chairs named in the reply are written; a chair it leaves out keeps its earlier
    // card.
    reply.ForEachRow([this](const ReplyRow& fields) {
        const ChairRow row(fields);
        // A chair that the game does not have names no card.
        if (row.m_Chair < 0 || row.m_Chair >= kPvPChairCount) return;
        m_NewPVPCharSlot[row.m_Chair].SetData(row.m_User, row.m_Master);
    });
    // Whether the player holds a chair is known only after the last row, so the buttons of all
    // cards are set together here.
    const bool holding = m_FindMyID();
    for (NewPVPCharSlot& card : m_NewPVPCharSlot) card.ShowBattleButton(!holding);
}

Routine PvPWindow::REQ_resetpvpattacktime() { return Main::m_PHPServerLayer->Send("resetpvpattacktime", {}); }

void PvPWindow::RES_resetpvpattacktime(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const std::int64_t rubies = reply.Row().Long(1);
    // Stands for 99999 seconds since the last attack, which passes the gate for any cooldown up to
    // that length.
    m_LastPvPElapsedTime = 99999;
    m_fUpdateTime = 0;
    Main::m_UserData->m_JewelController.SetValue(rubies);
    ShowText(Text::ResetDone);
}

}  // namespace crownlane
