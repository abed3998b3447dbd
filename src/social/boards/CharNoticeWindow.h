#pragma once

#include <variant>

#include "frame/Window.h"
#include "social/boards/DeckNoticeWindow.h"
#include "tables/CharInvenData.h"

namespace crownlane {

struct RuneTable;
struct SpecialWeaponTable;

/// A comment on a hero, a rune or a weapon.
class CharNoticeLine final : public NoticeLine {
public:
    void ClickLikeBtn() override;
};

/// The comments on one kind of hero, one rune of an effect and grade, or one weapon category, with a field to write
/// one. Every grade or enchant level of the subject shares the board.
class CharNoticeWindow final : public Window {
public:
    enum NoticeType { kHero = 0, kRune = 1, kSpecialWeapon = 2 };

    CharNoticeWindow() : Window("CharNoticeWindow") {}

    void InitGUI() override;
    void OpenWindow(HeroPtr hero);
    void OpenWindow(const RuneTable& rune);
    void OpenWindow(const SpecialWeaponTable& weapon);
    void Update() override;
    /// The header, drawn when a page comes; until then it shows the subject drawn last.
    void UpdateWindow();
    void ClickSortTypeLike();
    void ClickSortTypeLatest();
    void ClickLoadMoreBtn();
    void ClickSendMessageBtn();
    void OnSummit();
    void ClickRecom(const NoticeLine& line);

    /// The board's key: the character, or the rune or weapon of enchant level 0; -1 when the tables have none.
    int BoardKey() const;

    Routine REQ_getcharnotice();
    void RES_getcharnotice(const ReplyPacket& reply);
    Routine REQ_addcharnotice(CharNoticeData comment);
    void RES_addcharnotice(const ReplyPacket& reply);
    Routine REQ_charnoticerecom(int noticeID);
    void RES_charnoticerecom(const ReplyPacket& reply);

    int m_NoticeType = kHero;
    HeroPtr m_pCharInvenData;
    const RuneTable* m_pRNT = nullptr;
    const SpecialWeaponTable* m_pSWT = nullptr;
    NoticeBoard<CharNoticeData> m_Board;

private:
    using Window::OpenWindow;
    void Open(int noticeType);
    void SortBy(int sortType);

    TextInput* m_NoticeInput = nullptr;
};

}  // namespace crownlane
