#pragma once

#include <cstdint>
#include <string>

namespace crownlane {

class ReplyRow;

/// One comment on a board of a hero, a rune or a weapon, as the server sent it.
struct CharNoticeData {
    int m_ID = 0;
    /// The rows name no author's id.
    std::string m_UserID;
    std::string m_UserNickName;
    int m_BattleRating = 0;
    std::int64_t m_CreateTime = 0;
    std::string m_Message;
    int m_likeCnt = 0;
    int m_ServerIndex = 0;

    /// Throws `BadReply` for a short row or a bad number.
    static CharNoticeData Read(const ReplyRow& row);
};

/// One post of the deck board: a comment with its author's party.
struct DeckNoticeData : CharNoticeData {
    /// The party's unique indexes, "-1" for an empty slot.
    std::string m_CurSelectedChar;
    std::string m_Char4Infos;

    static DeckNoticeData Read(const ReplyRow& row);
};

}  // namespace crownlane
