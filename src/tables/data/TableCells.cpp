/*
 * Turns the texts of multi-value table cells into number lists, colours, script lines, talk lines
 * and buffs. The readers split on their separators and copy what they keep, so no result points
 * into the cell text. When a number they read does not parse, the whole result is void, while the
 * script splitter refuses nothing and just drops short lines.
 */
#include "tables/data/TableCells.h"

#include <algorithm>

#include "base/Parse.h"

namespace crownlane {
namespace {

bool HasSeveralCharacters(std::string_view utf8) {
    // A UTF-8 continuation byte has the form 10xxxxxx, so any other byte after the first one
    // begins a second character. A Korean syllable of three bytes thus counts as one.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return !utf8.empty() && std::any_of(utf8.begin() + 1, utf8.end(), startsCharacter);
}

}  // namespace

std::optional<std::vector<int>> DotSplit(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string_view part : Split(text, ',')) {
        const auto number = ParseInt(part);
        // Dropping only the bad part would shift the later numbers to other positions.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<TableColor> DotSplitColor(std::string_view text) {
    const auto parts = Split(text, ',');
    std::array<std::uint8_t, 3> channels{};
    if (parts.size() < channels.size()) return TableColor{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto channel = ParseInt(parts[i]);
        // Checked before the narrowing below, which would turn 256 into 0.
        if (!channel || *channel < 0 || *channel > UINT8_MAX) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(*channel);
    }
    return TableColor{channels[0], channels[1], channels[2], UINT8_MAX};
}

TalkScript StringParser(std::string_view text) {
    TalkScript lines;
    if (text.empty()) return lines;
    // Needs a name because the split parts are views into it. "Hi;", a newline and "5" become
    // "Hi;;5", of which only "Hi" is long enough to stay.
    const std::string unquoted = ReplaceAll(ReplaceAll(text, "\n", ";"), "\"", "");
    for (const std::string_view line : Split(unquoted, ';')) {
        if (HasSeveralCharacters(line)) lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::vector<CharTalk>> StringParser_ForCTT(std::string_view text) {
    std::vector<CharTalk> talk;
    for (const std::string& line : StringParser(text)) {
        const auto parts = Split(line, '^');
        const auto speaker = ParseInt(parts[0]);
        if (!speaker || parts.size() < 2) return std::nullopt;
        talk.push_back({*speaker, std::string(parts[1])});
    }
    return talk;
}

std::optional<std::vector<MaterialMixTable::BuffInfo>> LoadBuffEffect(std::string_view text) {
    std::vector<MaterialMixTable::BuffInfo> buffs;
    for (const std::string_view entry : Split(text, '^')) {
        // A placeholder such as "0" therefore gives an empty list instead of a failure.
        if (!HasSeveralCharacters(entry)) continue;
        const auto parts = Split(entry, ',');
        if (parts.size() < 2) return std::nullopt;
        const auto kind = ParseInt(parts[0]);
        const auto value = ParseFloat(parts[1]);
        if (!kind || !value) return std::nullopt;
        buffs.push_back({*kind, *value});
    }
    return buffs;
}

}  // namespace crownlane
