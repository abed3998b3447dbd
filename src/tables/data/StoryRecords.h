#pragma once

#include "tables/data/TableTypes.h"

namespace crownlane {

/// SQT: a chapter of the story quest.
struct StoryQuestTable {
    int m_Index = 0;
    int m_NeedClearStageIndex = 0;
    /// Amounts separated by commas.
    std::string m_Rewards;
    LocalText m_Title;
    LocalText m_SimpleStory;
};

/// TKT: someone who speaks in scripted talks.
struct TalkTable {
    int m_Index = 0;
    std::string ImageFileName;
    LocalText CharName;
};

/// One line of lobby chatter.
struct CharTalk {
    int m_CharTypeIndex = 0;
    std::string m_Message;

    bool operator==(const CharTalk&) const = default;
};

/// CTT: a conversation in the lobby, in the language that the table was loaded in.
struct CharTalkTable {
    std::vector<CharTalk> Talk;
    /// Starts at random, so that each run opens with another conversation.
    int m_UseCnt = 0;
};

/// SDT: a sound.
struct SoundDataTable {
    int m_iIndex = 0;
    std::string m_SoundFileName;
    bool m_isBGM = false;
    float m_fDefaultVolume = 0;
};

}  // namespace crownlane
