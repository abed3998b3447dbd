/*
 * Turns the columns of a server row into posts, by position.
 */
#include "social/boards/NoticeData.h"

#include "protocol/ReplyRow.h"

namespace crownlane {

CharNoticeData CharNoticeData::Read(const ReplyRow& row) {
    return {.m_ID = row.Int(0),
            .m_UserNickName = row.Text(1),
            .m_BattleRating = row.Int(2),
            .m_CreateTime = row.Long(3),
            .m_Message = row.Text(4),
            .m_likeCnt = row.Int(5),
            .m_ServerIndex = row.Int(6)};
}

DeckNoticeData DeckNoticeData::Read(const ReplyRow& row) {
    DeckNoticeData post;
    // Columns 0 to 6 are the same for both kinds of post, so the base part is read by the shared
    // reader; a deck adds columns 7 and 8.
    static_cast<CharNoticeData&>(post) = CharNoticeData::Read(row);
    post.m_CurSelectedChar = row.Text(7);
    post.m_Char4Infos = row.Text(8);
    return post;
}

}  // namespace crownlane
