/*
 * Shows the clan hideouts on a map and keeps their owners up to date from the server. The table
 * reply writes the battle, the clan's registration and the owners into shared records, then
 * UpdateWindow hands each AZT record to its icon, which redraws itself. A click on an icon goes
 * through SetMapFocus to the detail window, with the same record.
 */
#include "wars/siege/AzitMapWindow.h"

#include <utility>

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/AzitInfoWindow.h"
#include "wars/siege/AzitMember.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

constexpr int kNoOwner = -1;

}  // namespace

void AzitIcon::SetData(AzitTable& record) {
    m_pAZT = &record;
    UpdateWindow();
}

void AzitIcon::UpdateWindow() {
    if (!m_pAZT) return;
    const UserData& user = *Main::m_UserData;
    const AzitMapWindow& map = *Main::m_AzitMapWindow;
    const ClanData& clan = user.m_MyClanData;
    const std::string& owner = m_pAZT->m_OwnerClanName;
    // Picture numbers start at 1, so hideout 0 shows ui_guildworld_1. The empty test keeps a
    // hideout without an owner name from matching a player whose clan name is empty too.
    Draw(Format("ui_guildworld_{0}", m_pAZT->m_Index + 1), m_pAZT->m_Name[user.m_SelectedLanguageIndex],
         m_pAZT->m_AzitMonsterLevel, owner, !owner.empty() && owner == user.m_UserInfo.m_MyClanName,
         BalloonText(map.m_AzitBattleState, map.m_AzitBattleUniqueIndex, clan.m_CurRegAzitBattleUniqueIndex,
                     clan.m_CurRegAttackAzitIndex, m_pAZT->m_Index, m_pAZT->m_OwnerClanIndex != kNoOwner));
}

void AzitIcon::ClickBtn() {
    if (m_pAZT) Main::m_AzitMapWindow->SetMapFocus(*this);
}

AzitMapWindow::AzitMapWindow() : SiegeMapWindow(kClanHideouts.m_Map) {}

void AzitMapWindow::InitGUI() {
    SiegeMapWindow::InitGUI();
    for (int i = 0; i < kIconCount; ++i) {
        AzitIcon& icon = m_AzitMapIcons[i];
        icon.Bind(FindNode(m_Member.m_FirstIconId + i));
        // The lambda holds a reference to an element of the member array, which stays in place as
        // long as the window does.
        Bind(m_Member.m_FirstIconId + i, [&icon] { icon.ClickBtn(); });
    }
}

void AzitMapWindow::OpenWindow() {
    SiegeMapWindow::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::AZIT);
}

void AzitMapWindow::UpdateWindow() {
    GameTableManager& tables = *Main::m_GameTableManager;
    for (int i = 0; i < kIconCount; ++i) {
        if (AzitTable* record = tables.Find_AZT_Table(i)) m_AzitMapIcons[i].SetData(*record);
    }
}

// The icon must already have its record, which is dereferenced here; ClickBtn tests for that
// before it calls.
void AzitMapWindow::SetMapFocus(AzitIcon& icon) {
    m_CurSelectedAzitIcon = &icon;
    Main::m_AzitInfoWindow->OpenWindow(*icon.m_pAZT);
}

void AzitMapWindow::ShowCountdown(const std::string& text) { Main::m_AzitInfoWindow->StateLabel().SetText(text); }

Routine AzitMapWindow::REQ_getazittableinfo() {
    return Main::m_PHPServerLayer->Send(m_Member.m_TableCommand, [](RequestPacket& keys) {
        keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex);
    });
}

void AzitMapWindow::RES_getazittableinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    reply.ForEachRow([this, &first](const ReplyRow& row) {
        // The first row is a header with the battle in columns 0 to 3 and the clan's registration
        // in 4 and 5. The later rows are one hideout each.
        if (std::exchange(first, false)) {
            TakeBattle(row.Int(0), row.Int(1), row.Text(2), row.Text(3));
            UserData& user = *Main::m_UserData;
            // Without a clan the registration columns are not read and the clan record stays as it
            // was.
            if (user.m_UserInfo.m_MyClanIndex == kNoClan) return;
            user.m_MyClanData.m_CurRegAzitBattleUniqueIndex = row.Int(4);
            user.m_MyClanData.m_CurRegAttackAzitIndex = row.Int(5);
            return;
        }
        AzitTable* record = Main::m_GameTableManager->Find_AZT_Table(row.Int(0));
        if (!record) return;
        record->m_OwnerClanIndex = row.Int(1);
        record->m_OwnerClanName = row.Text(2);
    });
    // Redrawn once after all rows, since a balloon needs the battle and registration from the
    // header as well as the hideout's own owner.
    UpdateWindow();
}

}  // namespace crownlane
