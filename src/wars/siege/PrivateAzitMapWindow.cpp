/*
 * Shows the private hideouts on a map, with their owners and the player's wins of today. The table
 * reply goes first to TakeFirstRow, which stores the battle and the registration, and then row by
 * row into the PAZ records. UpdateWindow passes those records to the icons, and a click hands the
 * icon's record on to the detail window. InitGUI has to run before a reply is taken, because the
 * wins label is found there.
 */
#include "wars/siege/PrivateAzitMapWindow.h"

#include <utility>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/PrivateAzitInfoWindow.h"
#include "wars/siege/PrivateAzitMember.h"
#include "wars/siege/PrivateAzitRules.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

constexpr int kTodayWinsId = 12203;
constexpr int kNoOwner = -1;

}  // namespace

void PrivateAzitIcon::SetData(PrivateAzitTable& record) {
    m_pAZT = &record;
    UpdateWindow();
}

void PrivateAzitIcon::UpdateWindow() {
    if (!m_pAZT) return;
    const UserData& user = *Main::m_UserData;
    const PrivateAzitMapWindow& map = *Main::m_PrivateAzitMapWindow;
    const ClanData& own = user.m_MyClanData;
    // The picture follows the record's own m_ImageIndex, not its place on the map, so two hideouts
    // may share one.
    Draw(Format("ui_personalworld_{0}", m_pAZT->m_ImageIndex), m_pAZT->m_Name[user.m_SelectedLanguageIndex],
         m_pAZT->m_AzitMonsterLevel, m_pAZT->m_OwnerUserName,
         IsOwnPrivateAzit(m_pAZT->m_OwnerUserName, user.m_UserInfo),
         BalloonText(map.m_AzitBattleState, map.m_AzitBattleUniqueIndex, own.m_CurRegPrivateAzitBattleUniqueIndex,
                     own.m_CurRegAttackPrivateAzitIndex, m_pAZT->m_Index, m_pAZT->m_OwnerUserIndex != kNoOwner));
}

void PrivateAzitIcon::ClickBtn() {
    if (m_pAZT) Main::m_PrivateAzitMapWindow->SetMapFocus(*this);
}

PrivateAzitMapWindow::PrivateAzitMapWindow() : SiegeMapWindow(kPrivateHideouts.m_Map) {}

void PrivateAzitMapWindow::InitGUI() {
    SiegeMapWindow::InitGUI();
    m_TodayWinCntLabel = &Find<Label>(kTodayWinsId);
    // Left blank until the first table reply brings the count.
    m_TodayWinCntLabel->SetText("");
    for (int i = 0; i < kIconCount; ++i) {
        // Icon i is the node m_FirstIconId + i, here 12220 to 12227. The click handler keeps a
        // reference into the member array, so the icons must not move.
        PrivateAzitIcon& icon = m_AzitMapIcons[i];
        icon.Bind(FindNode(m_Member.m_FirstIconId + i));
        Bind(m_Member.m_FirstIconId + i, [&icon] { icon.ClickBtn(); });
    }
}

void PrivateAzitMapWindow::UpdateWindow() {
    GameTableManager& tables = *Main::m_GameTableManager;
    for (int i = 0; i < kIconCount; ++i) {
        // An index without a PAZ record leaves its icon as it was; one that never had a record
        // ignores clicks.
        if (PrivateAzitTable* record = tables.Find_PAZ_Table(i)) m_AzitMapIcons[i].SetData(*record);
    }
}

// Dereferences the icon's record, so a caller must make sure it is set, as ClickBtn does.
void PrivateAzitMapWindow::SetMapFocus(PrivateAzitIcon& icon) {
    m_CurSelectedAzitIcon = &icon;
    Main::m_PrivateAzitInfoWindow->OpenWindow(*icon.m_pAZT);
}

void PrivateAzitMapWindow::ShowCountdown(const std::string& text) {
    Main::m_PrivateAzitInfoWindow->StateLabel().SetText(text);
}

Routine PrivateAzitMapWindow::REQ_getazittableinfo() {
    return Main::m_PHPServerLayer->Send(m_Member.m_TableCommand, [](RequestPacket& keys) {
        keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex);
    });
}

void PrivateAzitMapWindow::TakeFirstRow(const ReplyRow& row) {
    // Every column is read before TakeBattle or the clan record changes anything, so the stored
    // state is not touched halfway through reading the row.
    const int state = row.Int(0), battle = row.Int(1), registeredBattle = row.Int(4), registeredTarget = row.Int(5);
    const int wins = row.Int(6);
    TakeBattle(state, battle, row.Text(2), row.Text(3));
    // The registration is kept in the player's clan record even when he is in no clan.
    ClanData& own = Main::m_UserData->m_MyClanData;
    own.m_CurRegPrivateAzitBattleUniqueIndex = registeredBattle;
    own.m_CurRegAttackPrivateAzitIndex = registeredTarget;
    m_TodayWinCntLabel->SetText(FormatText(Text::WinsToday, wins));
}

void PrivateAzitMapWindow::RES_getazittableinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    reply.ForEachRow([this, &first](const ReplyRow& row) {
        // exchange returns true once only, so the first row takes this path and each later one is
        // read as a hideout: index, owner index, owner name.
        if (std::exchange(first, false)) return TakeFirstRow(row);
        PrivateAzitTable* record = Main::m_GameTableManager->Find_PAZ_Table(row.Int(0));
        const int owner = row.Int(1);
        if (!record) return;
        record->m_OwnerUserIndex = owner;
        record->m_OwnerUserName = row.Text(2);
    });
    // The icons are redrawn only now, when the registration and all owners are in place, as a
    // balloon depends on both.
    UpdateWindow();
}

}  // namespace crownlane
