/*
 * Shows the board of recommended decks, draws its posts, and sends the player's own party to it.
 * The board window clears its list and asks for a page on opening and on a change of order;
 * replies go to the shared NoticeBoard, which fills recycled lines. A line hands its like back to
 * the window, which sends the id of the post shown. The message window is separate: it posts the
 * current party with a text and closes on success. MayPost guards its sending and that of the
 * comment boards too.
 */
#include "social/boards/DeckNoticeWindow.h"

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "growth/CharCardWindow.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/Char4Infos.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kListId = 13702;
constexpr int kLoadMoreId = 13705;
constexpr int kByLikesId = 13706;
constexpr int kLatestId = 13707;
constexpr int kEmptyId = 13708;
constexpr int kMessageInputId = 13805;
constexpr int kSendId = 13806;
constexpr int kDeckBoard = 0;

/// Cells that open the hero card of the hero they show, without its effects.
FourHeroCells OpeningHeroCells(Node& row) {
    FourHeroCells cells{};
    for (size_t slot = 0; slot < cells.size(); ++slot) {
        // The row's layout must name its cells Hero0 to Hero3, counted from zero like the party's
        // slots.
        Node* cell = row.Find(Format("Hero{0}", slot));
        if (!cell) throw std::runtime_error(row.Path() + " lacks its hero cells");
        cells[slot] = &cell->Add<InnCharListSlot>(InnCharListSlotOpenType::DeckRecom, [](InnCharListSlot& tapped) {
            // A cell for an empty slot holds no hero, so a tap on it does nothing.
            if (tapped.m_pCharInvenData) Main::m_CharCardWindow->OpenWindow(tapped.m_pCharInvenData, false, false);
        });
    }
    return cells;
}

int MyServer() { return Main::m_UserData->m_SelectedServerIndex; }

}  // namespace

// Finds the labels once, so that each later fill of the recycled row sets texts alone. The row's
// layout must hold the four named nodes.
void NoticeLine::Awake() {
    Node& row = GetNode();
    m_UserNickNameLabel = row.Find("NickName")->Get<Label>();
    m_BattleRatingLabel = row.Find("Rating")->Get<Label>();
    m_MessageLabel = row.Find("Message")->Get<Label>();
    m_LikePointLabel = row.Find("Likes")->Get<Label>();
    Handle("ClickLikeBtn", [this] { ClickLikeBtn(); });
}

void NoticeLine::SetData(const CharNoticeData& post) {
    // Overwritten at each fill, so a like pressed on a reused row goes to the post now visible.
    m_PostID = post.m_ID;
    m_UserNickNameLabel->SetText(Format("{0}", post.m_UserNickName));
    m_BattleRatingLabel->SetText(Format("BR. {0:N0}", post.m_BattleRating));
    m_MessageLabel->SetText(Format("{0}", post.m_Message));
    m_LikePointLabel->SetText(Format("{0:N0}", post.m_likeCnt));
}

void DeckNoticeLine::Awake() {
    // The base must run first or the labels stay null and the like button has no handler.
    NoticeLine::Awake();
    m_CharSlot = OpeningHeroCells(GetNode());
}

// Hides the base method rather than overriding it, so the list's fill callback has to fetch the
// cell as a DeckNoticeLine; through a NoticeLine the heroes would stay those of the post shown
// before.
void DeckNoticeLine::SetData(const DeckNoticeData& post) {
    NoticeLine::SetData(post);
    const Party party = ReadShownParty(post.m_Char4Infos, post.m_CurSelectedChar, *Main::m_GameTableManager);
    // All four cells are set each time, which also replaces heroes left from the row's former
    // post.
    for (size_t slot = 0; slot < m_CharSlot.size(); ++slot) m_CharSlot[slot]->SetData(party[slot]);
}

void DeckNoticeLine::ClickLikeBtn() { Main::m_DeckNoticeWindow->ClickRecom(*this); }

void DeckNoticeWindow::InitGUI() {
    m_Board.Bind(
        Find<RecyclingList>(kListId), &FindNode(kEmptyId), [](Node& cell) { cell.Add<DeckNoticeLine>(); },
        [](Node& cell, const DeckNoticeData& post) { cell.Get<DeckNoticeLine>()->SetData(post); });
    Bind(kLoadMoreId, &DeckNoticeWindow::ClickLoadMoreBtn);
    m_Board.ShowOrderOn(Find<Toggle>(kByLikesId), Find<Toggle>(kLatestId));
    Bind(kByLikesId, &DeckNoticeWindow::ClickSortTypeLike);
    Bind(kLatestId, &DeckNoticeWindow::ClickSortTypeLatest);
}

void DeckNoticeWindow::OpenWindow() {
    // Clearing comes before the request, so that LineCnt is 0 and the board starts from its first
    // page.
    m_Board.Clear();
    Start(REQ_getdecknotice());
    Window::OpenWindow();
}

void DeckNoticeWindow::Update() {
    if (m_isVisible) m_Board.Update(GetTime().m_RealDelta);
}

void DeckNoticeWindow::ClickSortTypeLike() { SortBy(0); }
void DeckNoticeWindow::ClickSortTypeLatest() { SortBy(1); }

void DeckNoticeWindow::SortBy(int sortType) {
    // Must precede Clear, which lights the toggle matching this value; the request then sends the
    // same order.
    m_Board.m_SortType = sortType;
    m_Board.Clear();
    Start(REQ_getdecknotice());
}

// Without a clearing, the reply is appended below the posts held, and any post already there is
// skipped by its id.
void DeckNoticeWindow::ClickLoadMoreBtn() { Start(REQ_getdecknotice()); }

void DeckNoticeWindow::ClickRecom(const NoticeLine& line) { Start(REQ_decknoticerecom(line.m_PostID)); }

Routine DeckNoticeWindow::REQ_getdecknotice() {
    return Main::m_PHPServerLayer->Send("getdecknotice", [this](RequestPacket& keys) {
        // LineCnt is the number of posts held when the keys are built: 0 for the first page, 10
        // once ten posts are in. The same call ties the page to the current clearing, so a later
        // clearing makes the board drop it.
        keys.Add("LineCnt", m_Board.Sending()).Add("NoticeType", kDeckBoard).Add("CharIndex", 0);
        keys.Add("SortType", m_Board.m_SortType).Add("ServerIndex", MyServer());
    });
}

void DeckNoticeWindow::RES_getdecknotice(const ReplyPacket& reply) {
    if (!Refused(reply)) m_Board.TakePage(reply, DeckNoticeData::Read);
}

Routine DeckNoticeWindow::REQ_decknoticerecom(int noticeID) {
    return Main::m_PHPServerLayer->Send("decknoticerecom", [this, noticeID](RequestPacket& keys) {
        // The reply's count is applied to the id noted here, so it is noted with the request it
        // belongs to.
        m_Board.Liking(noticeID);
        keys.Add("NoticeID", noticeID).Add("ServerIndex", MyServer());
        keys.Add("UserIndex", Main::m_UserData->m_UserInfo.m_RecomCode);
    });
}

void DeckNoticeWindow::RES_decknoticerecom(const ReplyPacket& reply) {
    if (!Refused(reply)) m_Board.TakeLikes(reply);
}

// An empty message is refused without a text; the other two refusals show theirs. The word check
// comes first, so an account short of experience that types a forbidden word sees the word's text.
// Exactly 500,000 experience passes.
bool MayPost(const std::string& message) {
    if (message.empty()) return false;
    if (CommonFuctions::isContainBadMent(message)) {
        ShowText(Text::ForbiddenWord);
        return false;
    }
    if (Main::m_UserData->m_UserInfo.m_Exp < DeckMessageWindow::kPostingExp) {
        ShowText(Text::PostingLocked);
        return false;
    }
    return true;
}

void DeckMessageWindow::InitGUI() {
    m_CharSlot = FindFourHeroes(*m_MainPanel);
    m_NoticeInput = &Find<TextInput>(kMessageInputId);
    Handle("ClickSendBtn", [this] { ClickSendBtn(); });
    m_NoticeInput->EnableWhileFilled(Find<Button>(kSendId));
}

void DeckMessageWindow::OpenWindow() {
    // Filled at each opening, so the cells follow changes made to the party since the last one.
    for (size_t slot = 0; slot < m_CharSlot.size(); ++slot) {
        m_CharSlot[slot]->SetData(Main::m_CharacterManager->GetCharacter(static_cast<int>(slot)));
    }
    Window::OpenWindow();
}

void DeckMessageWindow::ClickSendBtn() {
    const std::string message = m_NoticeInput->Text();
    if (!MayPost(message)) return;
    // The party is read at the press and not taken from the cells drawn at opening. Both strings
    // are read together, so they describe the same party.
    const CharacterManager& heroes = *Main::m_CharacterManager;
    DeckNoticeData post;
    post.m_Message = message;
    post.m_CurSelectedChar = heroes.GetCurSelectedCharString();
    post.m_Char4Infos = heroes.GetChar4Infos();
    // Emptied before the reply comes, so a second press finds no text and MayPost turns it away.
    m_NoticeInput->SetText("");
    Start(REQ_adddecknotice(std::move(post)));
}

Routine DeckMessageWindow::REQ_adddecknotice(DeckNoticeData post) {
    // The post is captured by value, as the keys may be built after this call has returned.
    return Main::m_PHPServerLayer->Send("adddecknotice", [post](RequestPacket& keys) {
        const UserInfo& me = Main::m_UserData->m_UserInfo;
        keys.Add("NoticeType", kDeckBoard).Add("UserNickName", me.m_NickName);
        keys.Add("BattleRating", me.m_BattleRating).Add("Message", post.m_Message);
        keys.Add("CurSelectedChar", post.m_CurSelectedChar).Add("Char4Infos", post.m_Char4Infos);
        keys.Add("ServerIndex", MyServer());
    });
}

void DeckMessageWindow::RES_adddecknotice(const ReplyPacket& reply) {
    // On a refusal the window stays open, with its field already emptied.
    if (Refused(reply)) return;
    ShowText(Text::DeckPosted);
    CloseWindow();
}

}  // namespace crownlane
