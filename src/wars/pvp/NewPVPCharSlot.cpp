/*
 * Fills one PvP card from a player and that player's master hero, and passes its clicks on to the
 * battle, the hero card or the message window. Bind must come first, as it finds the widgets the
 * other methods write to. SetData stores both values and redraws; if either is missing, the card
 * is cleared instead.
 */
#include "wars/pvp/NewPVPCharSlot.h"

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "growth/CharCardWindow.h"
#include "net/UserData.h"
#include "tables/data/HeroRecords.h"
#include "tables/data/WarRules.h"
#include "wars/pvp/ChangePvPMessageWindow.h"
#include "wars/pvp/PvPWindow.h"

namespace crownlane {

void NewPVPCharSlot::Bind(Node& card, int slotIndex, bool isOwn) {
    m_iSlotIndex = slotIndex;
    m_isOwn = isOwn;
    m_Card.Bind(
        card, [this] { ClickChar(); }, [this] { ClickBattleBtn(); });
    m_LevelRange = card.Find("Show/Chair")->Get<Label>();
    m_LevelLabel = card.Find("Show/Clan")->Get<Label>();
    m_MessageLabel = card.Find("Show/Message")->Get<Label>();
    m_EditBtnObj = card.Find("Show/Edit")->Get<Button>();
    m_EditBtnObj->OnClick([this] { ClickMessageEdit(); });
    if (m_isOwn) m_LevelRange->GetNode().SetActive(false);
    Clear();
}

void NewPVPCharSlot::SetData(FriendPtr user, HeroPtr master) {
    m_UserData = std::move(user);
    m_pCharInvenData = std::move(master);
    UpdateWindow();
}

void NewPVPCharSlot::Clear() {
    m_UserData = nullptr;
    m_pCharInvenData = nullptr;
    m_Card.ShowFilled(false);
}

void NewPVPCharSlot::UpdateWindow() {
    if (!m_UserData || !m_pCharInvenData) return Clear();
    const FriendData& user = *m_UserData;
    const bool isMine = user.m_UserID == Main::m_UserData->m_UserInfo.m_ID;
    // The player's own card carries the same id as a chair the player holds, so the id alone
    // cannot tell them apart; m_isOwn keeps the edit button to the chair.
    m_EditBtnObj->GetNode().SetActive(isMine && !m_isOwn);
    m_MessageLabel->SetText(user.m_FriendMessage);
    m_LevelLabel->SetText(user.m_ClanName);
    // A player without a clan leaves no blank line between the name and the rating.
    m_LevelLabel->GetNode().SetActive(!user.m_ClanName.empty());
    m_Card.m_BattleRatingLabel->SetText(Format("BP.{0}", user.m_MaxBattleRating));
    m_Card.m_CharNameLabel->SetText(user.m_UserName);
    m_Card.m_StarSprite->SetSprite(Format("ui_star{0:00}", m_pCharInvenData->m_CurGrade));
    m_Card.ShowFilled(true);
    // How long the chair has been held: a server time of 5000 and a last change at 4400 give
    // ChairEarnings 600.
    const double held = Main::m_ServerTime - user.m_LastPvPChangeTime;
    m_LevelRange->SetText(
        Format("{0} [FF6783]{1}Ruby[-]", ErrorList::GetErrorText(Text::Chair1 + m_iSlotIndex), ChairEarnings(held)));
    ShowBattleButton(!Main::m_PvPWindow->m_FindMyID());
    const CharTable* kind = m_pCharInvenData->pCHT;
    m_Card.ShowModel(kind ? kind->m_ModelName : "");
}

void NewPVPCharSlot::ShowBattleButton(bool show) {
    const bool isMine = m_UserData && m_UserData->m_UserID == Main::m_UserData->m_UserInfo.m_ID;
    // The argument can only hide the button further: an empty card, a chair the player holds and
    // the own card never show it, even when true is passed.
    m_Card.m_ChangeBtn->GetNode().SetActive(show && m_UserData && !isMine && !m_isOwn);
}

void NewPVPCharSlot::ClickBattleBtn() {
    if (m_UserData) Main::m_PvPWindow->ClickBattle(*this);
}

void NewPVPCharSlot::ClickChar() {
    if (m_pCharInvenData && m_pCharInvenData->pCHT) {
        Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
    }
}

void NewPVPCharSlot::ClickMessageEdit() { Main::m_ChangePvPMessageWindow->OpenWindow(m_iSlotIndex); }

}  // namespace crownlane
