#pragma once

#include <functional>
#include <string>

#include "base/Random.h"
#include "server/social/ChatLog.h"

namespace crownlane::server {

/// A message as the client writes it: a numbered text of the speaker's language with his name and words.
struct SeededSpeaker {
    std::string m_NickName;
    int m_UserID = 0;
};

/// Writes the seeded lines of the turns of `period` seconds that have come since the last look, each at a moment
/// of its own inside its turn; a store looked at for the first time gets those of the last day. `speak` makes the
/// turn's line from the draws of that turn, or nothing.
void SettleSeededLines(ChatLog& log, Moment now, Moment period, std::uint64_t salt,
                       const std::function<std::optional<ChatLine>(Random& draw)>& speak);

/// One line of a content list ("chat_lines", "board_lines") in the language of the seeded player's name. The server
/// answers one command at a time, so the lists need no lock.
std::string SeededSaying(const std::string& list, std::string_view nickName, Random& draw);
/// The language that a name is written in: 0 Korean, 1 English, 2 Japanese.
int LanguageOfName(std::string_view name);
/// A numbered text in that language.
std::string NumberedText(int number, int language);
/// A numbered text in every language, a line apiece: the post's letters, which each player reads in their own.
std::string InEveryLanguage(int number);

}  // namespace crownlane::server
