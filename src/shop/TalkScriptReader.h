#pragma once

#include <string>

#include "tables/data/TableTypes.h"

namespace crownlane {

/// The present speech of a talk.
struct TalkWindowState {
    /// A record of TKT; -1 for the narrator.
    int m_CharIndex = 0;
    int m_CharState = 0;
    /// 0 or 1.
    int m_CharSide = 0;
    std::string m_Speech;
    // Each is empty unless this speech brings an animation, or a state for it.
    std::string m_LoadFileName;
    std::string m_SetAniName;
};

/// Walks through a script, one speech at a time.
class TalkScriptReader {
public:
    explicit TalkScriptReader(TalkScript script = {}) : m_CurTalkList(std::move(script)) {}

    /// False when no speech is left. What a speech does not name stays, but a new speaker takes the other side.
    bool Next();
    const TalkWindowState& State() const { return m_TalkWindowState; }

private:
    /// Whether the line is a speech.
    bool Apply(const std::string& line);

    TalkScript m_CurTalkList;
    size_t m_CurCTT_SubIndex = 0;
    TalkWindowState m_TalkWindowState;
};

}  // namespace crownlane
