#include "server/core/TextChecks.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/Files.h"
#include "base/Parse.h"

namespace crownlane::server {
namespace {

std::vector<std::string> LoadWords(const char* fileName) {
    const std::string text = ReadFile(ContentFolder() / fileName).value_or("");
    std::vector<std::string> words;
    for (const std::string_view line : Split(text, '\n')) {
        if (!Trim(line).empty()) words.emplace_back(Trim(line));
    }
    return words;
}

}  // namespace

bool HasBadWord(std::string_view text, WordList list) {
    static const auto chat = LoadWords("bad_words_chat.txt");
    static const auto names = LoadWords("bad_words_names.txt");
    const auto& words = list == WordList::Chat ? chat : names;
    return std::ranges::any_of(words, [text](const std::string& word) { return text.find(word) != text.npos; });
}

size_t Letters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace crownlane::server
