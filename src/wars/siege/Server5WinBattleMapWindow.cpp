/*
 * Draws the board of squares and keeps it in step with the board's server. RES_getazittableinfo
 * writes the battle, the player's registration and the holders into shared state, then
 * UpdateWindow hands the table records to the icons, which draw from them. The icons keep pointers
 * to those records, so a later reply changes what they show at the next redraw. A click runs from
 * the icon through SetMapFocus to the detail window, while the server reward is asked of the game
 * server.
 */
#include "wars/siege/Server5WinBattleMapWindow.h"

#include <utility>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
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
#include "wars/siege/Server5WinBattleInfoWindow.h"
#include "wars/siege/ServerBattleRules.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

constexpr int kServerRewardId = 12603;
constexpr int kLastWinnerId = 12605;
// Marks a square without a holder. Icons test for inequality with it, so server index 0 counts as
// a holder.
constexpr int kNoOwner = -1;
constexpr int kBattleOn = 1;

}  // namespace

void Server5WinBattleIcon::Bind(Node& node) {
    m_BuildingSprite = &FindPart<Sprite>(node, "Building");
    m_ServerLabel = &FindPart<Label>(node, "Server");
    m_OwnerNameLabel = &FindPart<Label>(node, "Owner");
    m_NumberLabel = &FindPart<Label>(node, "Number");
    m_BallonTipRoot = node.Find("Balloon");
    m_StateLabel = &FindPart<Label>(node, "BalloonText");
    // Hidden until UpdateWindow decides on a text. The pointer is used unchecked, so the layout
    // must have a Balloon node.
    m_BallonTipRoot->SetActive(false);
}

void Server5WinBattleIcon::SetData(Server5WinBattleTable& record) {
    m_pAZT = &record;
    UpdateWindow();
}

void Server5WinBattleIcon::UpdateWindow() {
    if (!m_pAZT) return;
    const Server5WinBattleTable& cell = *m_pAZT;
    const UserData& user = *Main::m_UserData;
    const bool owned = cell.m_OwnerServerIndex != kNoOwner;
    m_ServerLabel->SetText(owned ? Format("({0})", CommonFuctions::GetServerName(cell.m_OwnerServerIndex)) : "");
    m_OwnerNameLabel->SetText(owned ? cell.m_OwnerUserName : "");
    m_BuildingSprite->SetSprite(owned ? Format("server{0}", cell.m_OwnerServerIndex) : "serverempty");
    // The holder's column carries his nickname, so the own square is known by either; a nickname is only unique
    // within its server.
    const std::string& name = cell.m_OwnerUserName;
    const bool ownName = name == user.m_UserInfo.m_NickName && cell.m_OwnerServerIndex == user.m_SelectedServerIndex;
    // A nickname "Ann" held on server 3 is marked for a player named Ann only if his selected
    // server is 3, while a match with m_ID needs no server. The empty test keeps an unheld square
    // from matching an empty id.
    MarkOwn(*m_OwnerNameLabel, !name.empty() && (name == user.m_UserInfo.m_ID || ownName));
    m_NumberLabel->SetText(Format("{0}", cell.m_Index));

    // The battle state comes from the global window pointer, so that must be set, and the battle
    // taken from the reply, before the icons draw a current balloon.
    const Server5WinBattleMapWindow& map = *Main::m_Server5WinBattleMapWindow;
    const ClanData& mine = user.m_MyClanData;
    const int text =
        BalloonText(map.m_AzitBattleState, map.m_AzitBattleUniqueIndex, mine.m_CurRegServer5WinBattleUniqueIndex,
                    mine.m_CurRegAttackServer5WinAzitIndex, cell.m_Index, cell.m_OwnerUserIndex != kNoOwner);
    // A text of 0 means no balloon; any other value is looked up as an ErrorList text.
    m_BallonTipRoot->SetActive(text != 0);
    if (text != 0) m_StateLabel->SetText(ErrorList::GetErrorText(text));
}

void Server5WinBattleIcon::ClickBtn() {
    if (m_pAZT) Main::m_Server5WinBattleMapWindow->SetMapFocus(*this);
}

Server5WinBattleMapWindow::Server5WinBattleMapWindow() : SiegeMapWindow(kMember) {}

void Server5WinBattleMapWindow::InitGUI() {
    SiegeMapWindow::InitGUI();
    Bind(kServerRewardId, [this] { ClickServerRewardBtn(); });
    m_LastWinnerLabel = &Find<Label>(kLastWinnerId);
    for (int i = 0; i < kIconCount; ++i) {
        Server5WinBattleIcon& icon = m_AzitMapIcons[i];
        // Node ids run on from the first icon: i = 0 binds 12611 and i = 35 binds 12646, so the
        // layout must number the squares without gaps. The click handler refers to the array
        // element, which stays in place while the window lives.
        icon.Bind(FindNode(m_Member.m_FirstIconId + i));
        Bind(m_Member.m_FirstIconId + i, [&icon] { icon.ClickBtn(); });
    }
}

void Server5WinBattleMapWindow::UpdateWindow() {
    // A table of more squares than the board has draws only the board's.
    const auto& cells = Main::m_GameTableManager->BoardCells().Records();
    // Both bounds are needed. With 40 records the last 4 are not drawn; with 30, icons 30 to 35
    // get no record here, and an icon that never had one ignores clicks.
    for (size_t i = 0; i < cells.size() && i < m_AzitMapIcons.size(); ++i) m_AzitMapIcons[i].SetData(*cells[i]);
    m_LastWinnerLabel->SetText(FormatText(Text::LastWinner, CommonFuctions::GetServerName(m_LastWinServerIndex)));
}

// The icon must already have a record, as it is dereferenced here; ClickBtn checks that before
// calling.
void Server5WinBattleMapWindow::SetMapFocus(Server5WinBattleIcon& icon) {
    m_CurSelectedAzitIcon = &icon;
    Main::m_Server5WinBattleInfoWindow->OpenWindow(*icon.m_pAZT);
}

void Server5WinBattleMapWindow::ClickServerRewardBtn() {
    if (m_AzitBattleState == kBattleOn) return ShowText(Text::BoardRewardAfterBattle);
    // Both arguments come from the first row of the table reply, so the request names the winner
    // and battle last received.
    Start(REQ_getserverbattleserverreward(m_LastWinServerIndex, m_AzitBattleUniqueIndex));
}

void Server5WinBattleMapWindow::ShowCountdown(const std::string& text) {
    // The countdown is shown in the detail window, which must therefore exist before the countdown
    // runs.
    Main::m_Server5WinBattleInfoWindow->StateLabel().SetText(text);
}

Routine Server5WinBattleMapWindow::REQ_getazittableinfo() {
    return Main::m_PHPServer5WinBattle->Send(m_Member.m_TableCommand, [](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("UserIndex", user.m_UserInfo.m_RecomCode).Add("ServerIndex", user.m_SelectedServerIndex);
    });
}

void Server5WinBattleMapWindow::RES_getazittableinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    reply.ForEachRow([this, &first](const ReplyRow& row) {
        // Exchange returns true for the first row alone. That row holds the battle in columns 0 to
        // 3, the last winner in 4 and the player's own registration in 5 and 6; the rows after it
        // are squares.
        if (std::exchange(first, false)) {
            const int winner = row.Int(4);
            const int registeredBattle = row.Int(5);
            const int registeredCell = row.Int(6);
            TakeBattle(row.Int(0), row.Int(1), row.Text(2), row.Text(3));
            m_LastWinServerIndex = winner;
            ClanData& mine = Main::m_UserData->m_MyClanData;
            mine.m_CurRegServer5WinBattleUniqueIndex = registeredBattle;
            mine.m_CurRegAttackServer5WinAzitIndex = registeredCell;
            return;
        }
        Server5WinBattleTable* cell = Main::m_GameTableManager->Find_SFB_Table(row.Int(0));
        // A row for an unknown square is skipped, and a square the reply leaves out keeps its
        // former holder.
        if (!cell) return;
        // The columns are read before the first assignment, so a read that throws would not leave
        // a half-changed holder.
        const int server = row.Int(1);
        const int user = row.Int(2);
        std::string name = row.Text(3);
        cell->m_OwnerServerIndex = server;
        cell->m_OwnerUserIndex = user;
        cell->m_OwnerUserName = std::move(name);
    });
    // Redrawing waits until the whole reply is stored, because the balloons depend on the first
    // row and the holders on the later ones.
    UpdateWindow();
}

Routine Server5WinBattleMapWindow::REQ_getserverbattleserverreward(int OwnerServerIndex, int AzitBattleUniqueIndex) {
    return Main::m_PHPServerLayer->Send("getserver5winbattleserverreward",
                                        [OwnerServerIndex, AzitBattleUniqueIndex](RequestPacket& keys) {
                                            // ServerIndex is the player's own server;
                                            // OwnerServerIndex is the one said to have won. The
                                            // two may differ.
                                            keys.Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex)
                                                .Add("OwnerServerIndex", OwnerServerIndex)
                                                .Add("AzitBattleUniqueIndex", AzitBattleUniqueIndex);
                                        });
}

void Server5WinBattleMapWindow::RES_getserverbattleserverreward(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Column 1 is set as the jewel value, not added to it.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

}  // namespace crownlane
