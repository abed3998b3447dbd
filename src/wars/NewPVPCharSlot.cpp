/*
 * Fills one PvP chair card from a player and his master hero, and decides which buttons it offers.
 * SetData stores both and redraws; with either missing, the card turns empty and drops the other
 * too. Whether a card may be fought depends on the PvP window as well as on the card, so
 * ShowBattleButton can be called apart from a full redraw. Bind must come before all of this.
 */
#include "wars/NewPVPCharSlot.h"

#include "base/Format.h"
#include "engine/figure/Figure.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "growth/CharCardWindow.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/HeroRecords.h"
#include "tables/data/WarRules.h"
#include "wars/ChangePvPMessageWindow.h"
#include "wars/PvPWindow.h"

namespace crownlane {

HeroPtr MakeMasterHero(int exp, int charIndex, int grade) {
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CurExp = exp;
    hero->m_CharIndex = charIndex;
    hero->m_CurGrade = grade;
    // May be null for an unknown index; SetCharImage and ClickChar both test for that.
    hero->pCHT = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    return hero;
}

FriendPtr MakeOwnCardPlayer() {
    const UserInfo& info = Main::m_UserData->m_UserInfo;
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    FriendData me;
    me.m_UserID = info.m_ID;
    me.m_UserName = info.m_NickName;
    me.m_ClanLevel = clan.m_ClanLevel;
    me.m_ClanName = clan.m_ClanName;
    me.m_MaxBattleRating = info.m_BattleRating;
    return std::make_shared<const FriendData>(std::move(me));
}

void NewPVPCharSlot::Bind(Node& card, int slotIndex, bool isOwn) {
    m_iSlotIndex = slotIndex;
    m_isOwn = isOwn;
    m_ShowRoot = card.Find("Show");
    m_HideRoot = card.Find("Hide");
    const auto label = [&card](const char* path) { return card.Find(path)->Get<Label>(); };
    m_LevelRange = label("Show/Chair");
    m_CharNameLabel = label("Show/Name");
    m_LevelLabel = label("Show/Clan");
    m_BattleRatingLabel = label("Show/Rating");
    m_MessageLabel = label("Show/Message");
    m_UpgradeCntLabel = label("Show/Upgrade");
    m_StarSprite = card.Find("Show/Model/Stars")->Get<Sprite>();
    Node& model = *card.Find("Show/Model");
    m_Figure = model.FindBelow<Figure>();
    // The handlers hold this slot's address, so it must stay in place once bound.
    model.Get<Button>()->OnClick([this] { ClickChar(); });
    m_ChangeBtn = card.Find("Show/Battle")->Get<Button>();
    m_EditBtnObj = card.Find("Show/Edit")->Get<Button>();
    m_ChangeBtn->OnClick([this] { ClickBattleBtn(); });
    m_EditBtnObj->OnClick([this] { ClickMessageEdit(); });
    // The player's own card stands for no chair. UpdateWindow still writes this label but never
    // activates it, so hiding it once is enough.
    if (m_isOwn) m_LevelRange->GetNode().SetActive(false);
    Clear();
}

void NewPVPCharSlot::SetData(FriendPtr user, HeroPtr master) {
    m_UserData = std::move(user);
    m_pCharInvenData = std::move(master);
    UpdateWindow();
}

void NewPVPCharSlot::Clear() {
    // Dropping the player also makes ClickBattleBtn and ClickChar do nothing on an empty card.
    m_UserData = nullptr;
    m_pCharInvenData = nullptr;
    m_ShowRoot->SetActive(false);
    m_HideRoot->SetActive(true);
}

void NewPVPCharSlot::UpdateWindow() {
    if (!m_UserData || !m_pCharInvenData) return Clear();
    const FriendData& user = *m_UserData;
    const bool isMine = user.m_UserID == Main::m_UserData->m_UserInfo.m_ID;
    // The message can be edited only on the chair that the player holds, not on his separate own
    // card.
    m_EditBtnObj->GetNode().SetActive(isMine && !m_isOwn);
    m_MessageLabel->SetText(user.m_FriendMessage);
    m_LevelLabel->SetText(user.m_ClanName);
    m_BattleRatingLabel->SetText(Format("BP.{0}", user.m_MaxBattleRating));
    m_CharNameLabel->SetText(user.m_UserName);
    m_StarSprite->SetSprite(Format("ui_star{0:00}", m_pCharInvenData->m_CurGrade));
    m_ShowRoot->SetActive(true);
    m_HideRoot->SetActive(false);
    m_UpgradeCntLabel->SetText("");
    // The time held runs on the server clock from the player's last change of chair, and the ruby
    // figure is worked out from it at each redraw.
    const double held = Main::m_ServerTime - user.m_LastPvPChangeTime;
    m_LevelRange->SetText(
        Format("{0} [FF6783]{1}Ruby[-]", ErrorList::GetErrorText(Text::Chair1 + m_iSlotIndex), ChairEarnings(held)));
    // No chair offers a battle while the PvP window's m_FindMyID gives true.
    ShowBattleButton(!Main::m_PvPWindow->m_FindMyID());
    SetCharImage();
}

void NewPVPCharSlot::ShowBattleButton(bool show) {
    const bool isMine = m_UserData && m_UserData->m_UserID == Main::m_UserData->m_UserInfo.m_ID;
    // The argument can only withhold the button: an empty card, the player's own chair and his own
    // card stay without one even when show is true.
    m_ChangeBtn->GetNode().SetActive(show && m_UserData && !isMine && !m_isOwn);
}

void NewPVPCharSlot::SetCharImage() {
    // Needs a hero, which UpdateWindow has checked. The index shown survives Clear, so the same
    // hero coming back keeps the figure already loaded.
    const int kind = m_pCharInvenData->m_CharIndex;
    if (kind == m_ShownCharIndex) return;
    m_ShownCharIndex = kind;
    if (!m_pCharInvenData->pCHT || !m_Figure->Load(m_pCharInvenData->pCHT->m_ModelName)) m_Figure->Clear();
}

void NewPVPCharSlot::ClickBattleBtn() {
    if (m_UserData) Main::m_PvPWindow->ClickBattle(*this);
}

void NewPVPCharSlot::ClickChar() {
    if (m_pCharInvenData && m_pCharInvenData->pCHT) {
        Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
    }
}

// Passes the chair's index on, so the editor knows which chair the message belongs to.
void NewPVPCharSlot::ClickMessageEdit() { Main::m_ChangePvPMessageWindow->OpenWindow(m_iSlotIndex); }

}  // namespace crownlane
