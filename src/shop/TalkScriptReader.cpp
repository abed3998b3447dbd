/*
 * Steps through the lines of a talk script and keeps the state that the present speech needs. Next
 * applies lines one after another until one of them holds a speech, so the lines before it set up
 * its speaker, mood, side and animation. State then returns the result, which carries over into
 * the following speech except for the animation fields.
 */
#include "shop/TalkScriptReader.h"

#include <optional>

#include "base/Parse.h"

namespace crownlane {

namespace {

/// A line belongs to every key that it contains; its value is what remains without "key=".
std::optional<std::string> ValueOf(std::string line, const std::string& key) {
    if (line.find(key) == std::string::npos) return std::nullopt;
    const std::string marker = key + '=';
    // Erasing pulls the rest of the line to the same position, so the search resumes there without
    // skipping a marker. "speech=Hello" leaves "Hello".
    for (size_t at = line.find(marker); at != std::string::npos; at = line.find(marker, at)) {
        line.erase(at, marker.size());
    }
    return line;
}

std::optional<int> NumberOf(const std::string& line, const std::string& key) {
    return ParseInt(ValueOf(line, key).value_or(""));
}

}  // namespace

bool TalkScriptReader::Next() {
    TalkWindowState& state = m_TalkWindowState;
    const bool isFirst = m_CurCTT_SubIndex == 0;
    const int oldCharIndex = state.m_CharIndex;
    // An animation belongs to one speech, so both names are cleared first; speaker, mood and side
    // stay until a line changes them.
    state.m_LoadFileName = state.m_SetAniName = "";
    while (m_CurCTT_SubIndex < m_CurTalkList.size()) {
        if (!Apply(m_CurTalkList[m_CurCTT_SubIndex++])) continue;
        // The opening speech has no earlier speaker to face, so it keeps its side. Later, a change
        // from speaker 3 on side 0 to speaker 5 gives side 1.
        if (!isFirst && state.m_CharIndex != oldCharIndex) state.m_CharSide = 1 - state.m_CharSide;
        return true;
    }
    return false;
}

// "mustNeedAction", "SetMask" and "SetPieceType" are allowed and change nothing: a tap passes any speech.
bool TalkScriptReader::Apply(const std::string& line) {
    TalkWindowState& state = m_TalkWindowState;
    if (const auto index = NumberOf(line, "charindex")) state.m_CharIndex = *index;
    if (const auto mood = NumberOf(line, "charstate")) state.m_CharState = *mood;
    // Any number but 0 becomes 1, which keeps the swap in Next within 0 and 1.
    if (const auto side = NumberOf(line, "charside")) state.m_CharSide = *side == 0 ? 0 : 1;
    if (const auto file = ValueOf(line, "loadanifile")) state.m_LoadFileName = *file;
    if (const auto name = ValueOf(line, "setaniname")) state.m_SetAniName = *name;
    const auto speech = ValueOf(line, "speech");
    if (speech) state.m_Speech = *speech;
    return speech.has_value();
}

}  // namespace crownlane
