/*
 * Fills chat logs with lines that depend only on a salt and the time, and looks up texts in the
 * three languages. `SettleSeededLines` walks the turns since the last look and leaves the wording
 * to its `speak` callback. `SeededSaying` picks from a content list in the language that
 * `LanguageOfName` reads from the name. Lists and numbered texts are loaded at first use and then
 * kept.
 */
#include "server/social/SeededChat.h"

#include <array>
#include <map>
#include <mutex>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Parse.h"
#include "tables/data/GameTableFile.h"

namespace crownlane::server {
namespace {

constexpr int kLanguages = 3;
// The position of a code is the language number that `LanguageOfName` returns.
constexpr std::array<const char*, kLanguages> kLanguageCodes{"ko", "en", "ja"};

/// The lines of a content list, "chat_lines" or "board_lines", in one language; read once. Commands run on many
/// threads at once, so the first reading is guarded.
const std::vector<std::string>& Sayings(const std::string& list, int language) {
    static std::mutex guard;
    static std::map<std::string, std::array<std::vector<std::string>, kLanguages>> lists;
    const std::lock_guard lock(guard);
    // The lock also covers reading the files, so a second thread waits for full lists. The
    // reference returned stays good after unlocking, since a filled list is not changed again and
    // map entries do not move. A file that can't be read gives an empty list.
    if (!lists.contains(list)) {
        auto& read = lists[list];
        for (int code = 0; code < kLanguages; ++code) {
            const std::string text =
                ReadFile(ContentFolder() / (list + "_" + kLanguageCodes[code] + ".txt")).value_or("");
            for (const std::string_view line : Split(text, '\n')) {
                if (!Trim(line).empty()) read[code].emplace_back(Trim(line));
            }
        }
    }
    return lists[list].at(language);
}

}  // namespace

void SettleSeededLines(ChatLog& log, Moment now, Moment period, std::uint64_t salt,
                       const std::function<std::optional<ChatLine>(Random& draw)>& speak) {
    // A log left alone for a week gets only its last day, which bounds the work.
    const Moment from = std::max(log.m_SeededUpTo, now - kSecondsPerDay);
    for (Moment turn = from / period; turn * period <= now; ++turn) {
        // The seed makes a turn draw the same moment at every look, so a turn cut by `now` can be
        // finished later. With a period of 600 and `from` at 1000, the walk starts again at turn
        // 1: a line at 900 was settled before and is skipped, one at 1100 is written once `now`
        // reaches it. The moment must stay the first draw, or the lines change.
        Random draw(salt * 1'000'003 + static_cast<std::uint64_t>(turn));
        const Moment at = turn * period + draw.Range(0, static_cast<int>(period));
        if (at <= from || at > now) continue;
        if (std::optional<ChatLine> line = speak(draw)) {
            line->m_Time = at;
            log.Add(std::move(*line));
        }
    }
    log.m_SeededUpTo = now;
}

std::string SeededSaying(const std::string& list, std::string_view nickName, Random& draw) {
    const std::vector<std::string>& sayings = Sayings(list, LanguageOfName(nickName));
    return sayings.empty() ? std::string() : draw.Pick(sayings);
}

int LanguageOfName(std::string_view name) {
    // The first Korean or kana letter decides. An empty name, or one with neither, gives 1.
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const auto next = static_cast<unsigned char>(name[i + 1]);
        // Hangul syllables, and the two kana blocks.
        if (lead >= 0xEA && lead <= 0xED) return 0;
        // In UTF-8 the lead byte 0xE3 also begins other signs, so the second byte must confirm
        // kana: U+3042 is E3 81 82.
        if (lead == 0xE3 && next >= 0x81 && next <= 0x83) return 2;
    }
    return 1;
}

std::string NumberedText(int number, int language) {
    static const auto texts = [] {
        std::map<int, std::array<std::string, kLanguages>> table;
        const GameTableFile file = GameTableFile::Open(ContentFolder(), "GameTable/ErrorList");
        for (TableRow& row : file.Rows()) {
            if (row.IsSkipped()) continue;
            int key = 0;
            std::array<std::string, kLanguages> entry;
            row.Read(key, entry);
            // The first row of a repeated key wins.
            table.try_emplace(key, std::move(entry));
        }
        return table;
    }();
    const auto found = texts.find(number);
    return found == texts.end() ? std::string() : found->second.at(language);
}

std::string InEveryLanguage(int number) {
    // An unknown number still gives its two line breaks, so each language keeps its line.
    std::string lines;
    for (int language = 0; language < kLanguages; ++language) {
        if (language > 0) lines.push_back('\n');
        lines += NumberedText(number, language);
    }
    return lines;
}

}  // namespace crownlane::server
