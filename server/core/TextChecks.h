#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crownlane::server {

/// The letters of a chat line, which the lobby town's bubbles show too.
inline constexpr size_t kLongestChatLine = 100;

/// The client's two lists: one for what players write to each other, one for the names and greetings they show.
enum class WordList { Chat, Names };

/// Whether the text holds a word of the list, read from the same content file as the client's.
bool HasBadWord(std::string_view text, WordList list);
/// Letters of UTF-8 text, as an input field counts them.
size_t Letters(std::string_view text);
/// ASCII letters lowered, so that names compare as a player reads them.
std::string Lowered(std::string text);

/// Format characters (zero-width ones, bidi controls, tags), the second set of control characters, and the line and
/// paragraph separators: what hides, joins or reorders the letters around it.
bool Hides(char32_t letter);
/// A space of any width.
bool IsSpace(char32_t letter);
/// A filler that draws nothing, or a mark that only picks a glyph's form.
bool IsBlankMark(char32_t letter);
/// A mark drawn on the letter before it.
bool IsCombiningMark(char32_t letter);

/// Two forms of a name in which names that look alike meet: compatibility forms and case folded, invisible and
/// combining marks dropped, and letters of Latin, Greek, Cyrillic and the other scripts that look the same mapped to
/// one. One form folds the case before the look-alikes ("Puddle", "puddle"), the other after ("PuddIe", "Puddle").
struct NameForms {
    std::string m_CaseFirst;
    std::string m_LooksFirst;

    explicit NameForms(std::string_view name);
    /// Whether the names would read as one.
    bool Meet(const NameForms& other) const {
        return m_CaseFirst == other.m_CaseFirst || m_LooksFirst == other.m_LooksFirst;
    }
};

}  // namespace crownlane::server
