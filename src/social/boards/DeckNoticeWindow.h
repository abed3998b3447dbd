#pragma once

#include "frame/Window.h"
#include "social/ClanRowLook.h"
#include "social/boards/NoticeBoard.h"
#include "social/boards/NoticeData.h"

namespace crownlane {

class Label;
class TextInput;

/// One post of a board, in a cell of its list: the author, rating, message and likes.
class NoticeLine : public Component {
public:
    void SetData(const CharNoticeData& post);
    virtual void ClickLikeBtn() = 0;

    /// That of the post shown now, which a like takes at the press.
    int m_PostID = 0;

protected:
    void Awake() override;

private:
    Label* m_UserNickNameLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    Label* m_LikePointLabel = nullptr;
};

/// A deck's post, with the author's four heroes, whose taps open the hero card.
class DeckNoticeLine final : public NoticeLine {
public:
    void SetData(const DeckNoticeData& post);
    void ClickLikeBtn() override;

private:
    void Awake() override;

    FourHeroCells m_CharSlot{};
};

/// The board of recommended decks, opened from the inn: by likes or the latest, ten at a time.
class DeckNoticeWindow final : public Window {
public:
    DeckNoticeWindow() : Window("DeckNoticeWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void Update() override;
    void ClickSortTypeLike();
    void ClickSortTypeLatest();
    void ClickLoadMoreBtn();
    /// Likes the post that the line shows at the press.
    void ClickRecom(const NoticeLine& line);

    Routine REQ_getdecknotice();
    void RES_getdecknotice(const ReplyPacket& reply);
    Routine REQ_decknoticerecom(int noticeID);
    void RES_decknoticerecom(const ReplyPacket& reply);

    NoticeBoard<DeckNoticeData> m_Board;

private:
    void SortBy(int sortType);
};

/// The pop-up that posts the player's party with a message.
class DeckMessageWindow final : public Window {
public:
    static constexpr float kPostingExp = 500'000;

    DeckMessageWindow() : Window("DeckMessageWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void ClickSendBtn();

    Routine REQ_adddecknotice(DeckNoticeData post);
    void RES_adddecknotice(const ReplyPacket& reply);

private:
    FourHeroCells m_CharSlot{};
    TextInput* m_NoticeInput = nullptr;
};

/// Whether a message may be posted: not empty, clean, and from an account of 500,000 experience. A refusal shows its
/// text.
bool MayPost(const std::string& message);

}  // namespace crownlane
