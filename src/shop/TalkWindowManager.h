#pragma once

#include "frame/Window.h"
#include "tables/data/TableTypes.h"

namespace crownlane {

/// Decides what happens when a talk ends.
enum class TalkType { Intro, StageIntro, StageEnd, Tutorial, FirstLobbyTalk, TutorialTalk };

/// Plays a scripted conversation.
class TalkWindowManager : public Window {
public:
    void OpenWindow(TalkType type, const TalkScript& script);
};

}  // namespace crownlane
