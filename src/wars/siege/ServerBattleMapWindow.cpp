/*
 * Draws the thrones and keeps their holders in step with the throne server. RES_getazittableinfo
 * stores the battle and writes the holders into the table records, then UpdateWindow hands those
 * records to the icons, which keep pointers to them and draw from them. A click on a throne goes
 * through SetMapFocus to the detail window; a click on its reward button goes through the icon's
 * state check to a request on the game server.
 */
#include "wars/siege/ServerBattleMapWindow.h"

#include <utility>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/ServerBattleInfoWindow.h"
#include "wars/siege/ServerBattleRules.h"

namespace crownlane {
namespace {

// Marks a throne without a holder; server index 0 counts as one that is held.
constexpr int kNoOwner = -1;
constexpr int kBattleOn = 1;

}  // namespace

void ServerBattleIcon::Bind(Node& node) {
    m_BuildingSprite = &FindPart<Sprite>(node, "Target/Building");
    m_NameLabel = &FindPart<Label>(node, "Target/Name");
    m_GuildLevelLabel = &FindPart<Label>(node, "Target/Level");
    m_OwnerClanNameLabel = &FindPart<Label>(node, "Target/Owner");
    // Both handlers capture this icon's address, so it must not be moved or copied elsewhere after
    // Bind. The clicks may come before SetData, which is why the handlers test m_pAZT.
    FindPart<Button>(node, "Target").OnClick([this] { ClickBtn(); });
    FindPart<Button>(node, "Reward").OnClick([this] { ClickServerRewardBtn(); });
}

void ServerBattleIcon::SetData(ServerBattleTable& record) {
    m_pAZT = &record;
    UpdateWindow();
}

void ServerBattleIcon::UpdateWindow() {
    if (!m_pAZT) return;
    const UserData& user = *Main::m_UserData;
    // The throne's index picks its picture: index 3 uses "ui_throne_3", so a new throne needs a
    // sprite of that name.
    m_BuildingSprite->SetSprite(Format("ui_throne_{0}", m_pAZT->m_Index));
    m_NameLabel->SetText(m_pAZT->m_Name[user.m_SelectedLanguageIndex]);
    m_GuildLevelLabel->SetText(Format("Lv.{0}", m_pAZT->m_AzitMonsterLevel));
    const bool owned = m_pAZT->m_OwnerServerIndex != kNoOwner;
    // The holder text is left blank for an unheld throne, so OwnerText is called here only with a
    // real server index.
    m_OwnerClanNameLabel->SetText(owned ? OwnerText(m_pAZT->m_OwnerServerIndex, m_pAZT->m_OwnerClanName) : "");
    MarkOwn(*m_OwnerClanNameLabel,
            !m_pAZT->m_OwnerClanName.empty() && m_pAZT->m_OwnerClanName == user.m_UserInfo.m_MyClanName);
}

void ServerBattleIcon::ClickBtn() {
    if (m_pAZT) Main::m_ServerBattleMapWindow->SetMapFocus(*this);
}

void ServerBattleIcon::ClickServerRewardBtn() {
    if (!m_pAZT) return;
    // While the battle is on, the player gets a message and no request is sent. The state is the
    // one last stored from the table reply.
    if (Main::m_ServerBattleMapWindow->m_AzitBattleState == kBattleOn) return ShowText(Text::ServerRewardAfterBattle);
    Main::m_ServerBattleMapWindow->ClickServerRewardBtn(*this);
}

ServerBattleMapWindow::ServerBattleMapWindow() : SiegeMapWindow(kMember) {}

void ServerBattleMapWindow::InitGUI() {
    SiegeMapWindow::InitGUI();
    for (int i = 0; i < kIconCount; ++i) m_AzitMapIcons[i].Bind(FindNode(m_Member.m_FirstIconId + i));
}

void ServerBattleMapWindow::UpdateWindow() {
    const GameTableManager& tables = *Main::m_GameTableManager;
    for (int i = 0; i < kIconCount; ++i) {
        // Thrones are looked up by index, not by place in the table, so icon i shows throne i. An
        // index without a record is passed over, and an icon that never had one ignores clicks.
        if (ServerBattleTable* record = tables.Find_SBT_Table(i)) m_AzitMapIcons[i].SetData(*record);
    }
}

// The icon must already have a record, as it is dereferenced here; ClickBtn checks that first.
void ServerBattleMapWindow::SetMapFocus(ServerBattleIcon& icon) {
    m_CurSelectedAzitIcon = &icon;
    Main::m_ServerBattleInfoWindow->OpenWindow(*icon.m_pAZT);
}

// The throne and its holder's server come from the icon's record, the battle from the last table
// reply. The caller has checked the record and the battle state; this method does not check them
// again.
void ServerBattleMapWindow::ClickServerRewardBtn(ServerBattleIcon& icon) {
    Start(REQ_getserverbattleserverreward(icon.m_pAZT->m_Index, Main::m_UserData->m_UserInfo.m_MyClanIndex,
                                          icon.m_pAZT->m_OwnerServerIndex, m_AzitBattleUniqueIndex));
}

void ServerBattleMapWindow::ShowCountdown(const std::string& text) {
    // The countdown is shown in the detail window, which must therefore exist before the countdown
    // runs.
    Main::m_ServerBattleInfoWindow->StateLabel().SetText(text);
}

Routine ServerBattleMapWindow::REQ_getazittableinfo() {
    return Main::m_PHPServerBattle->Send(m_Member.m_TableCommand, [](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("ClanIndex", user.m_UserInfo.m_MyClanIndex).Add("ServerIndex", user.m_SelectedServerIndex);
    });
}

void ServerBattleMapWindow::RES_getazittableinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    reply.ForEachRow([this, &first](const ReplyRow& row) {
        // Exchange returns true for the first row alone, so that row goes to TakeBattle and each
        // later one is read as a throne: index, server, clan, clan name.
        if (std::exchange(first, false)) return TakeBattle(row.Int(0), row.Int(1), row.Text(2), row.Text(3));
        ServerBattleTable* record = Main::m_GameTableManager->Find_SBT_Table(row.Int(0));
        // A row for an unknown throne is skipped, and a throne the reply leaves out keeps its
        // former holder.
        if (!record) return;
        // The columns are read before the first assignment, so a read that throws would not leave
        // a half-changed holder.
        const int server = row.Int(1);
        const int clan = row.Int(2);
        std::string name = row.Text(3);
        record->m_OwnerServerIndex = server;
        record->m_OwnerClanIndex = clan;
        record->m_OwnerClanName = std::move(name);
    });
    UpdateWindow();
}

Routine ServerBattleMapWindow::REQ_getserverbattleserverreward(int AttackAzitIndex, int ClanIndex, int OwnerServerIndex,
                                                               int AzitBattleUniqueIndex) {
    return Main::m_PHPServerLayer->Send("getserverbattleserverreward", [AttackAzitIndex, ClanIndex, OwnerServerIndex,
                                                                        AzitBattleUniqueIndex](RequestPacket& keys) {
        // ServerIndex is the player's own server, OwnerServerIndex that of the throne's holder;
        // they are sent apart because they may differ.
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex)
            .Add("OwnerServerIndex", OwnerServerIndex)
            .Add("AzitBattleUniqueIndex", AzitBattleUniqueIndex);
    });
}

void ServerBattleMapWindow::RES_getserverbattleserverreward(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Column 1 is set as the jewel value, not added to it.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

}  // namespace crownlane
