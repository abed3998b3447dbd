/*
 * Checks a text against a word list that is read from disk once, at the first call, and then kept.
 */
#include "server/social/BadWords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Parse.h"

namespace crownlane::server {

bool HasBadChatWord(std::string_view text) {
    static const auto words = [] {
        const std::string list = ReadFile(ContentFolder() / "bad_words_chat.txt").value_or("");
        std::vector<std::string> kept;
        for (const std::string_view line : Split(list, '\n')) {
            // A blank line must not become a word: an empty string is found in every text.
            if (!Trim(line).empty()) kept.emplace_back(Trim(line));
        }
        return kept;
    }();
    return std::ranges::any_of(words, [text](const std::string& word) { return text.find(word) != text.npos; });
}

}  // namespace crownlane::server
