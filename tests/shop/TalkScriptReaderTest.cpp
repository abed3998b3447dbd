/*
 * Runs short talk scripts through the reader and compares the speeches with their speakers and
 * sides.
 */
#include <gtest/gtest.h>

#include "base/Format.h"
#include "shop/TalkScriptReader.h"

namespace crownlane {
namespace {

/// Each speech as "speaker/side/text ".
std::string Played(const TalkScript& script) {
    std::string played;
    // Next has to succeed before the state is read, as it moves the reader on to a speech.
    for (TalkScriptReader reader(script); reader.Next();) {
        const TalkWindowState& state = reader.State();
        played += Format("{0}/{1}/{2} ", state.m_CharIndex, state.m_CharSide, state.m_Speech);
    }
    return played;
}

TEST(TalkScriptReader, GivesEachSpeechItsSpeakerAndSideAndAlwaysEnds) {
    // A second speaker moves to the other side, an unreadable charindex=x keeps speaker 4, and a
    // charindex after the last speech changes nothing. An empty speech still counts as one.
    const std::pair<TalkScript, std::string> cases[] = {
        {{}, ""},
        {{"charindex=3", "speech=Hello", "speech=Well?", "charindex=5", "speech=Hi"}, "3/0/Hello 3/0/Well? 5/1/Hi "},
        {{"charside=7", "speech=a", "charindex=2", "charside=0", "speech=b"}, "0/1/a 2/1/b "},
        {{"charindex=4", "charindex=x", "mustNeedAction=normalpiece^3", "speech="}, "4/0/ "},
        {{"speech=last", "charindex=1"}, "0/0/last "},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(Played(script), expected);
}

}  // namespace
}  // namespace crownlane
