/*
 * Screens chat and names for bad words and reduces a name to two comparable forms, so that names
 * which look alike can be found equal. The small tests on single code points rest on range tables
 * and on Unicode categories, and the folding uses them to strip what a reader would not see.
 * NameForms drives it all: one shared Folding takes a name through ICU's normalizers and its
 * look-alike tables, in two different orders. Word lists and folding tables are loaded on first
 * use and then kept for the life of the process.
 */
#include "server/core/TextChecks.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"

namespace crownlane::server {
namespace {

using Range = std::pair<char32_t, char32_t>;

constexpr Range kHiding[]{
    {0x0080, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

constexpr Range kSpaces[]{
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

constexpr Range kBlankMarks[]{
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180D}, {0x180F, 0x180F},
    {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
};

// Both ends of a range count as inside. The whole table is searched, so its order does not matter.
template <size_t kCount>
bool IsIn(const Range (&ranges)[kCount], char32_t letter) {
    return std::ranges::any_of(
        ranges, [letter](const Range& range) { return letter >= range.first && letter <= range.second; });
}

std::vector<std::string> LoadWords(const char* fileName) {
    const std::string text = ReadFile(ContentFolder() / fileName).value_or("");
    std::vector<std::string> words;
    for (const std::string_view line : Split(text, '\n')) {
        // A blank line must not become a word: an empty word is found in every text, and
        // HasBadWord would then refuse them all.
        if (!Trim(line).empty()) words.emplace_back(Trim(line));
    }
    return words;
}

/// The Unicode tables that fold a name; they come with the system's Unicode library.
class Folding {
public:
    Folding() : m_Looks(nullptr, uspoof_close) {
        // ICU calls do nothing once the status holds a failure, so one check after the last call
        // covers all four.
        UErrorCode status = U_ZERO_ERROR;
        m_Fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
        m_Compatible = icu::Normalizer2::getNFKCInstance(status);
        m_Split = icu::Normalizer2::getNFDInstance(status);
        m_Looks.reset(uspoof_open(&status));
        Check(status);
    }

    std::pair<std::string, std::string> Forms(std::string_view name) const {
        UErrorCode status = U_ZERO_ERROR;
        // Malformed UTF-8 does not fail here; ICU puts U+FFFD in its place.
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
        icu::UnicodeString caseFirst = Looks(Bare(m_Fold->normalize(text, status)));
        icu::UnicodeString looksFirst = m_Fold->normalize(Looks(Bare(m_Compatible->normalize(text, status))), status);
        // The look-alike tables can bring capitals back: the digit 0 becomes a capital O, so "z0e"
        // meets "zoe" only after this second fold.
        caseFirst = m_Fold->normalize(caseFirst, status);
        Check(status);
        std::pair<std::string, std::string> forms;
        caseFirst.toUTF8String(forms.first);
        looksFirst.toUTF8String(forms.second);
        return forms;
    }

private:
    static void Check(UErrorCode status) {
        if (U_FAILURE(status)) throw std::runtime_error(Format("Names cannot be folded: {0}", u_errorName(status)));
    }

    /// Without marks, but for the kana's voicing marks, which make another letter.
    icu::UnicodeString Bare(const icu::UnicodeString& text) const {
        UErrorCode status = U_ZERO_ERROR;
        // Splitting first turns an accented letter into its base and a separate mark, which the
        // loop can then drop.
        const icu::UnicodeString split = m_Split->normalize(text, status);
        Check(status);
        icu::UnicodeString bare;
        // Steps by whole code points, since a letter above U+FFFF takes two units.
        for (int32_t at = 0; at < split.length(); at = split.moveIndex32(at, 1)) {
            const auto letter = static_cast<char32_t>(split.char32At(at));
            const bool voicing = letter == 0x3099 || letter == 0x309A;
            if (!Hides(letter) && !IsBlankMark(letter) && (voicing || !IsCombiningMark(letter)))
                bare.append(static_cast<UChar32>(letter));
        }
        return bare;
    }

    icu::UnicodeString Looks(const icu::UnicodeString& text) const {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString looks;
        uspoof_getSkeletonUnicodeString(m_Looks.get(), 0, text, looks, &status);
        Check(status);
        return looks;
    }

    // The normalizers are ICU's own shared instances and must not be deleted; only the checker
    // below is closed here.
    const icu::Normalizer2* m_Fold = nullptr;
    const icu::Normalizer2* m_Compatible = nullptr;
    const icu::Normalizer2* m_Split = nullptr;
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> m_Looks;
};

}  // namespace

bool HasBadWord(std::string_view text, WordList list) {
    static const auto chat = LoadWords("bad_words_chat.txt");
    static const auto names = LoadWords("bad_words_names.txt");
    const auto& words = list == WordList::Chat ? chat : names;
    // Matches bytes anywhere, inside longer words too, and minds the case.
    return std::ranges::any_of(words, [text](const std::string& word) { return text.find(word) != text.npos; });
}

size_t Letters(std::string_view text) {
    // Counts each byte that does not continue a letter: "é" is two bytes, C3 and A9, and counts
    // once.
    return static_cast<size_t>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Hides(char32_t letter) { return IsIn(kHiding, letter); }

bool IsSpace(char32_t letter) { return IsIn(kSpaces, letter); }

bool IsBlankMark(char32_t letter) { return IsIn(kBlankMarks, letter); }

bool IsCombiningMark(char32_t letter) {
    const auto kind = u_charType(static_cast<UChar32>(letter));
    return kind == U_NON_SPACING_MARK || kind == U_ENCLOSING_MARK;
}

NameForms::NameForms(std::string_view name) {
    // Built by the first name; if that throws, the next name tries again.
    static const Folding folding;
    std::tie(m_CaseFirst, m_LooksFirst) = folding.Forms(name);
}

}  // namespace crownlane::server
