/*
 * Gathers stateless helpers for windows: word filters, server time, colours, names, analytics
 * values and button looks. Most turn a number or a table row into display text, reading the
 * language, settings and party level from `Main`, which must be set up before those are called.
 * Out-of-range grades and server indexes give a neutral result instead of an error. The word lists
 * are the only data kept between calls.
 */
#include "frame/CommonFuctions.h"

#include <algorithm>
#include <array>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "frame/gui/UI_ButtonDisableLink.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kServerUtcOffset = 9 * kSecondsPerHour;

std::vector<std::string> LoadWords(std::string_view file) {
    const auto content = ReadFile(ContentFolder() / file);
    // A missing file is logged and gives an empty list, so the filter then matches nothing.
    if (!content) LogError("{0} is missing", file);
    const std::string lines = content.value_or("");
    std::vector<std::string> words;
    for (const std::string_view line : Split(lines, '\n')) {
        // Blank lines must go: an empty word is found in every text and would reject them all.
        if (!Trim(line).empty()) words.emplace_back(Trim(line));
    }
    return words;
}

bool ContainsAny(std::string_view text, const std::vector<std::string>& words) {
    return std::ranges::any_of(words, [text](const std::string& word) { return text.find(word) != text.npos; });
}

int DisplayLanguage() { return Main::m_UserData->m_SelectedLanguageIndex; }

}  // namespace

bool CommonFuctions::isContainBadMent(std::string_view text) {
    // Read once, on the first call; later changes to the file are not seen while the program runs.
    static const auto words = LoadWords("bad_words_chat.txt");
    return ContainsAny(text, words);
}

bool CommonFuctions::isContainBadMentID(std::string_view text) {
    static const auto words = LoadWords("bad_words_names.txt");
    return ContainsAny(text, words);
}

int CommonFuctions::strToTime(std::string_view text) {
    const auto time = DateTime::Parse(text);
    // The text for 09:00 on the first day of 1970 gives 0, the same as text that does not parse.
    return time ? ToInt(static_cast<double>(time->ToSeconds() - kServerUtcOffset)) : 0;
}

// Counted from midnight UTC: hour 9 gives 0, and earlier hours are negative.
int CommonFuctions::GetKorTime(int hour) { return hour * kSecondsPerHour - kServerUtcOffset; }

Color CommonFuctions::GetLevelDiffEnemyLevelColor(int enemyLevel) {
    return LevelDiffColor(Main::m_CharacterManager->GetCharAverageLevel(), enemyLevel);
}

Color CommonFuctions::LevelDiffColor(int partyLevel, int enemyLevel) {
    // Widened first, so that levels far apart cannot overflow the subtraction.
    const std::int64_t lead = std::int64_t{partyLevel} - enemyLevel;
    // Fades by 25 a level and stops at ten levels. A party of 10 against an enemy of 14 gives 155,
    // a light red; equal levels give white.
    const auto rest = static_cast<std::uint8_t>(255 - 25 * std::min<std::int64_t>(abs(lead), 10));
    return lead <= 0 ? Color{255, rest, rest} : Color{rest, 255, rest};
}

std::string CommonFuctions::GetGradeColor(int grade) {
    constexpr std::array kColors{"695346", "008D00", "0068CE", "EF6500", "A31AA9", "A80023",
                                 "00AEC4", "F1B200", "E000EC", "EE2C00", "F53400"};
    // Grades count from 1, so grade 1 takes the first colour; 0 and 12 both give white.
    return grade >= 1 && InRange(grade - 1, kColors) ? kColors[grade - 1] : "FFFFFF";
}

std::string CommonFuctions::GetServerName(int index) {
    if (index == -1) return "xx";
    constexpr std::array kShortNames{Text::ServerShortName0, Text::ServerShortName1, Text::ServerShortName2,
                                     Text::ServerShortName3, Text::ServerShortName4, Text::ServerShortName5};
    const auto& names = Main::m_Settings->m_ServerNames;
    if (!InRange(index, names)) return "";
    // A name from the settings wins; an empty one falls back to the translated short name.
    return names[index].empty() ? ErrorList::GetErrorText(kShortNames[index]) : names[index];
}

std::string CommonFuctions::AnalyticsNearValue(std::int64_t target, int unit) {
    constexpr std::int64_t kTiers[] = {1,   2,   3,   4,   5,    7,    10,   15,   25,   34,    50,     70,     100,
                                       150, 200, 400, 600, 1000, 1500, 2000, 2500, 5000, 10000, 100000, 1000000};
    std::int64_t nearest = 0;
    auto least = static_cast<float>(INT32_MAX);
    for (const std::int64_t tier : kTiers) {
        const auto distance =
            static_cast<float>(std::abs(static_cast<double>(tier * unit) - static_cast<double>(target)));
        // On a tie the smaller tier stays, since an equal distance is passed over: with a unit of
        // 1, both 120 and 125 give 100.
        if (distance >= least) continue;
        least = distance;
        nearest = tier * unit;
    }
    return std::to_string(nearest);
}

std::string CommonFuctions::AnalyticsMyCharAverageALevelString() {
    return Format("Lv.{0}", Main::m_CharacterManager->GetCharAverageLevel());
}

std::string CommonFuctions::GetRuneGradeName(int grade) {
    // Relies on the three grade texts having consecutive ids: grade 3 reads `RuneGradeLesser` + 2.
    return grade >= 1 && grade <= 3 ? ErrorList::GetErrorText(Text::RuneGradeLesser + grade - 1) : "";
}

std::string CommonFuctions::GetRuneFullName(const RuneTable& rune) {
    return Format("{0} {1}", GetRuneGradeName(rune.RuneGrade), rune.m_Name[DisplayLanguage()]);
}

std::string CommonFuctions::GetRuneExpName(const RuneTable& rune) {
    // The explanation is itself a format string, whose slot takes the value with two decimals in
    // green markup.
    return Format(rune.m_Explain[DisplayLanguage()], Format("[22ff22]{0:F2}[-]", rune.RuneEffectsValue));
}

// The lowest value has no positive counterpart, and `std::abs` is undefined for it, so it gives
// the highest one.
std::int64_t CommonFuctions::abs(std::int64_t value) { return value == INT64_MIN ? INT64_MAX : std::abs(value); }

void CommonFuctions::SetChildLayer(Node& node, Layer layer) {
    node.Visit([](Node& below) { below.SetLayer(std::nullopt); });
    // Set last, so it stands even if the visit above also clears `node` itself.
    node.SetLayer(layer);
}

void CommonFuctions::ActiveSubBtnState(Button& button) {
    for (Label* label : button.GetNode().AllBelow<Label>()) {
        // Only labels that carry the link follow the button. The state is read once, so this must
        // be called again after the button is enabled or disabled.
        if (label->GetNode().Get<UI_ButtonDisableLink>()) label->SetColor(button.IsEnabled() ? kWhite : kGrey);
    }
}

void CommonFuctions::ShowDone(Button& button, bool done, std::string_view liveFace, int liveCaption, int doneCaption) {
    button.SetBackground(done ? "button_disabled" : liveFace);
    button.SetCaption(ErrorList::GetErrorText(done ? doneCaption : liveCaption));
}

}  // namespace crownlane
