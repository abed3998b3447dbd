/*
 * Fills one player row and turns its buttons into actions on that player. Awake looks up the parts
 * and binds the handlers, SetData stores the player and redraws, and the clicks then work on the
 * stored record. SetData must therefore come before any click, as the handlers use m_pFriendData
 * without a null check. Friend actions are passed on to FriendManager, mail and greeting edits to
 * their windows.
 */
#include "social/friends/FriendListSlot.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "net/UserData.h"
#include "social/FriendManager.h"
#include "social/friends/ChangeFriendMessageWindow.h"
#include "social/mail/ClanMessageWindow.h"

namespace crownlane {

void FriendListSlot::Awake() {
    Node& row = GetNode();
    m_FriendNameLabel = &FindPart<Label>(row, "Name");
    m_ClanNameLabel = &FindPart<Label>(row, "ClanName");
    m_LastConnectDayLabel = &FindPart<Label>(row, "LastConnect");
    m_BattleRatingLabel = &FindPart<Label>(row, "BattleRating");
    m_MessageLabel = &FindPart<Label>(row, "Message");
    // These two may be absent from a template, so they are kept as pointers and tested in SetData,
    // whereas the labels above are taken as references.
    m_MessageEditObjRoot = row.Find("Own");
    m_FriendOutObjRoot = row.Find("Other");
    m_FriendMasterCharSlot = FindShownHeroes(row);
    Handle("ClickAbandonBtn", [this] { ClickAbandonBtn(); });
    Handle("ClickMessageBtn", [this] { ClickMessageBtn(); });
    Handle("ClickMessageEdit", [this] { ClickMessageEdit(); });
    Handle("ClickAddFriendBtn", [this] { ClickAddFriendBtn(); });
    Handle("ClickRequestFriendBtn", [this] { ClickRequestFriendBtn(); });
}

void FriendListSlot::SetData(FriendPtr player) {
    m_pFriendData = std::move(player);
    const FriendData& shown = *m_pFriendData;
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    // Compares ids rather than names. The player's own row shows the "Own" part and hides "Other";
    // every other row does the reverse.
    const bool own = shown.m_UserID == me.m_ID;
    if (m_MessageEditObjRoot) m_MessageEditObjRoot->SetActive(own);
    if (m_FriendOutObjRoot) m_FriendOutObjRoot->SetActive(!own);
    // The own row leaves this blank, although OwnRecord fills in a connect time.
    m_LastConnectDayLabel->SetText(own ? "" : FriendManager::GetLastConnectTimeString(shown.m_iLastConnectTime));
    m_MessageLabel->SetText(Format("{0}", shown.m_FriendMessage));
    m_FriendNameLabel->SetText(Format("{0}", shown.m_UserName));
    DrawName(*m_ClanNameLabel, shown.m_ClanName, me.m_MyClanName);
    m_BattleRatingLabel->SetText(FormatText(Text::BattleRatingValue, shown.m_CurBattleRating));
    DrawFourHeroes(m_FriendMasterCharSlot, shown);
}

void FriendListSlot::ClickAbandonBtn() { Main::m_FriendManager->AskRemoveFriend(*m_pFriendData); }
void FriendListSlot::ClickMessageBtn() { Main::m_ClanMessageWindow->OpenWindow(m_pFriendData); }
void FriendListSlot::ClickMessageEdit() { Main::m_ChangeFriendMessageWindow->OpenWindow(); }

void FriendListSlot::ClickAddFriendBtn() {
    // The routine is started on the manager, not on this row, so its run does not hang on a row
    // that can be given another player.
    Main::m_FriendManager->Start(Main::m_FriendManager->REQ_AddFriend(m_pFriendData->m_UserID));
}

void FriendListSlot::ClickRequestFriendBtn() {
    Main::m_FriendManager->Start(Main::m_FriendManager->REQ_RequestFriend(m_pFriendData->m_UserID));
}

}  // namespace crownlane
