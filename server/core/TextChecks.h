#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crownlane::server {

/// The client's two lists: one for what players write to each other, one for the names and greetings they show.
enum class WordList { Chat, Names };

/// Whether the text holds a word of the list, read from the same content file as the client's.
bool HasBadWord(std::string_view text, WordList list);
/// Letters of UTF-8 text, as an input field counts them.
size_t Letters(std::string_view text);
/// ASCII letters lowered, so that names compare as a player reads them.
std::string Lowered(std::string text);

}  // namespace crownlane::server
