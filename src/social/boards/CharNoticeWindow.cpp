/*
 * Runs the comment board of one hero, rune or weapon. The OpenWindow overloads store the subject,
 * and Open then sets the type, clears the board and asks for the first page, whose reply fills the
 * list and redraws the header. Type and subject together give the board key sent when reading and
 * posting. A change of order or a successful post starts the list again, while loading more
 * appends to it. A like changes just the count of the liked post.
 */
#include "social/boards/CharNoticeWindow.h"

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "items/runes/RuneSlot.h"
#include "items/weapons/SpecialWeaponSlot.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kListId = 13602;
constexpr int kInputId = 13603;
constexpr int kHeroCellId = 13605;
constexpr int kStarId = 13606;
constexpr int kNameId = 13607;
constexpr int kArmyIconId = 13608;
constexpr int kRuneCellId = 13609;
constexpr int kWeaponCellId = 13610;
constexpr int kTitleId = 13611;
constexpr int kLoadMoreId = 13612;
constexpr int kByLikesId = 13613;
constexpr int kLatestId = 13614;
constexpr int kSendId = 13615;
constexpr int kEmptyId = 13616;
constexpr std::array kArmyIcons{"card_job_knight", "card_job_archer", "card_job_wizard", "card_job_healer"};

int MyServer() { return Main::m_UserData->m_SelectedServerIndex; }
const std::string& InMyLanguage(const LocalText& text) { return text[Main::m_UserData->m_SelectedLanguageIndex]; }

}  // namespace

void CharNoticeLine::ClickLikeBtn() { Main::m_CharNoticeWindow->ClickRecom(*this); }

void CharNoticeWindow::InitGUI() {
    m_Board.Bind(
        Find<RecyclingList>(kListId), &FindNode(kEmptyId), [](Node& cell) { cell.Add<CharNoticeLine>(); },
        [](Node& cell, const CharNoticeData& post) { cell.Get<CharNoticeLine>()->SetData(post); });
    m_NoticeInput = &Find<TextInput>(kInputId);
    FindNode(kHeroCellId).Add<InnCharListSlot>(InnCharListSlotOpenType::DeckRecom);
    FindNode(kRuneCellId).Add<RuneSlot>();
    FindNode(kWeaponCellId).Add<SpecialWeaponSlot>();
    Bind(kLoadMoreId, &CharNoticeWindow::ClickLoadMoreBtn);
    // The order of the arguments matters: the board lights the toggle whose position equals the
    // sort type, so likes must come first (0) and latest second (1), as the click handlers pass
    // them.
    m_Board.ShowOrderOn(Find<Toggle>(kByLikesId), Find<Toggle>(kLatestId));
    Bind(kByLikesId, &CharNoticeWindow::ClickSortTypeLike);
    Bind(kLatestId, &CharNoticeWindow::ClickSortTypeLatest);
    Bind(kSendId, &CharNoticeWindow::ClickSendMessageBtn);
    m_NoticeInput->EnableWhileFilled(Find<Button>(kSendId));
    m_NoticeInput->OnSubmit([this] { OnSummit(); });
}

void CharNoticeWindow::OpenWindow(HeroPtr hero) {
    // Subjects of earlier openings stay stored, so the type set by Open decides which of the three
    // counts.
    m_pCharInvenData = std::move(hero);
    Open(kHero);
}

void CharNoticeWindow::OpenWindow(const RuneTable& rune) {
    // Keeps the address alone, so the table row must live as long as the window may use it.
    m_pRNT = &rune;
    Open(kRune);
}

void CharNoticeWindow::OpenWindow(const SpecialWeaponTable& weapon) {
    m_pSWT = &weapon;
    Open(kSpecialWeapon);
}

// The type must be set before the request, whose keys are built from it. Clearing marks a page
// still on its way for the former subject as outdated, so its comments don't mix with these.
void CharNoticeWindow::Open(int noticeType) {
    m_NoticeType = noticeType;
    m_Board.Clear();
    Start(REQ_getcharnotice());
    Window::OpenWindow();
}

void CharNoticeWindow::Update() {
    // The countdown that realigns the scroll bar stands still while the window is hidden.
    if (m_isVisible) m_Board.Update(GetTime().m_RealDelta);
}

// A rune of enchant level 7 gives the index of the level 0 row with the same effects and grade, so
// both levels reach one board. A weapon is looked up by its category alone.
int CharNoticeWindow::BoardKey() const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    if (m_NoticeType == kHero) return m_pCharInvenData && m_pCharInvenData->pCHT ? m_pCharInvenData->pCHT->m_Index : -1;
    if (m_NoticeType == kRune) {
        const RuneTable* first =
            m_pRNT ? tables.Find_NextEnchat_RNT_Table(m_pRNT->RuneEffects, m_pRNT->RuneGrade, 0) : nullptr;
        return first ? first->m_iIndex : -1;
    }
    const SpecialWeaponTable* first = m_pSWT ? tables.Find_NextEnchat_SWT_Table(m_pSWT->m_iCategory, 0) : nullptr;
    return first ? first->m_iIndex : -1;
}

void CharNoticeWindow::UpdateWindow() {
    static constexpr std::array kTitles{Text::BoardHero, Text::BoardRune, Text::BoardWeapon};
    // The titles stand in the order of NoticeType; at() throws for a type outside 0 to 2.
    Find<Label>(kTitleId).SetText(ErrorList::GetErrorText(kTitles.at(m_NoticeType)));
    // Type and subject are both tested, because a pointer from another opening may still be set.
    // At most one flag is true; with none, the cells are hidden and the name keeps its last text.
    const bool hero = m_NoticeType == kHero && m_pCharInvenData && m_pCharInvenData->pCHT;
    const bool rune = m_NoticeType == kRune && m_pRNT;
    const bool weapon = m_NoticeType == kSpecialWeapon && m_pSWT;
    for (const int id : {kStarId, kHeroCellId, kArmyIconId}) FindNode(id).SetActive(hero);
    FindNode(kRuneCellId).SetActive(rune);
    FindNode(kWeaponCellId).SetActive(weapon);
    Label& name = Find<Label>(kNameId);
    if (hero) {
        const CharTable& kind = *m_pCharInvenData->pCHT;
        Find<Sprite>(kStarId).SetSprite(Format("ui_star{0:00}", m_pCharInvenData->m_CurGrade));
        FindNode(kHeroCellId).Get<InnCharListSlot>()->SetData(m_pCharInvenData);
        const auto army = static_cast<size_t>(kind.m_ArmyType);
        // An army type past the four icons, such as 4, keeps the icon drawn before instead of
        // reading beyond the array.
        if (army < kArmyIcons.size()) Find<Sprite>(kArmyIconId).SetSprite(kArmyIcons[army]);
        name.SetText(InMyLanguage(kind.m_CharName));
    } else if (rune) {
        FindNode(kRuneCellId).Get<RuneSlot>()->SetData(m_pRNT);
        name.SetText(CommonFuctions::GetRuneFullName(*m_pRNT));
    } else if (weapon) {
        FindNode(kWeaponCellId).Get<SpecialWeaponSlot>()->SetData(m_pSWT);
        name.SetText(InMyLanguage(m_pSWT->m_Name));
    }
}

void CharNoticeWindow::ClickSortTypeLike() { SortBy(0); }
void CharNoticeWindow::ClickSortTypeLatest() { SortBy(1); }

void CharNoticeWindow::SortBy(int sortType) {
    // The sort type goes first, since Clear sets the toggles by it and the request sends it.
    m_Board.m_SortType = sortType;
    m_Board.Clear();
    Start(REQ_getcharnotice());
}

void CharNoticeWindow::ClickLoadMoreBtn() { Start(REQ_getcharnotice()); }

void CharNoticeWindow::ClickSendMessageBtn() {
    const std::string message = m_NoticeInput->Text();
    // A refused message stays in the field for the player to change.
    if (!MayPost(message)) return;
    m_NoticeInput->SetText("");
    Start(REQ_addcharnotice(CharNoticeData{.m_Message = message}));
}

void CharNoticeWindow::OnSummit() {
    m_Board.Clear();
    ClickSendMessageBtn();
}

// The id is copied at the press, because a recycled line may show another post by the time the
// request goes.
void CharNoticeWindow::ClickRecom(const NoticeLine& line) { Start(REQ_charnoticerecom(line.m_PostID)); }

Routine CharNoticeWindow::REQ_getcharnotice() {
    return Main::m_PHPServerLayer->Send("getcharnotice", [this](RequestPacket& keys) {
        // Sending returns the number of posts held and ties the request to the current clearing.
        // With 20 posts held LineCnt is 20; right after a clearing it is 0.
        keys.Add("LineCnt", m_Board.Sending()).Add("NoticeType", m_NoticeType).Add("CharIndex", BoardKey());
        keys.Add("SortType", m_Board.m_SortType).Add("ServerIndex", MyServer());
    });
}

void CharNoticeWindow::RES_getcharnotice(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    m_Board.TakePage(reply, CharNoticeData::Read);
    // The header is redrawn even when the board has dropped the page as outdated.
    UpdateWindow();
}

Routine CharNoticeWindow::REQ_addcharnotice(CharNoticeData comment) {
    // The comment is captured by value, because the keys may be built after this call has
    // returned.
    return Main::m_PHPServerLayer->Send("addcharnotice", [this, comment](RequestPacket& keys) {
        const UserInfo& me = Main::m_UserData->m_UserInfo;
        keys.Add("NoticeType", m_NoticeType).Add("CharIndex", BoardKey()).Add("UserNickName", me.m_NickName);
        keys.Add("BattleRating", me.m_BattleRating).Add("Message", comment.m_Message).Add("ServerIndex", MyServer());
    });
}

void CharNoticeWindow::RES_addcharnotice(const ReplyPacket& reply) {
    // Switching to the latest order clears the board and fetches it again, so the new comment
    // comes from the server rather than being added here. That order then stays selected.
    if (!Refused(reply)) ClickSortTypeLatest();
}

Routine CharNoticeWindow::REQ_charnoticerecom(int noticeID) {
    return Main::m_PHPServerLayer->Send("charnoticerecom", [this, noticeID](RequestPacket& keys) {
        // Noted while the request is built, not at the press: the reply is applied to the noted
        // id, so the note must belong to the request being answered.
        m_Board.Liking(noticeID);
        keys.Add("NoticeID", noticeID).Add("ServerIndex", MyServer());
        keys.Add("UserIndex", Main::m_UserData->m_UserInfo.m_RecomCode);
    });
}

void CharNoticeWindow::RES_charnoticerecom(const ReplyPacket& reply) {
    if (!Refused(reply)) m_Board.TakeLikes(reply);
}

}  // namespace crownlane
