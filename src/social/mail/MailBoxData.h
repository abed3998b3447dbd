#pragma once

#include <string>

#include "tables/data/MailRules.h"

namespace crownlane {

struct MailBoxData {
    /// A letter is read before it is claimed, and "claim all" leaves it alone.
    bool IsLetter() const { return m_MailType == kLetterKind; }
    /// A nickname, or the name of the post in the display language.
    std::string SenderName() const;
    /// What the letter says. The post's own letters hold a line in each language; the player reads their own.
    std::string ShownMessage() const;

    std::string m_From;
    std::string m_To;
    std::string m_SendTime;
    std::string m_MailType;
    /// Fills the wording of some kinds.
    int m_TempValue = 0;
    /// The amount of the reward, or a letter's present of rubies.
    int m_Value = 0;
    int m_UniqueIndex = 0;
    std::string m_Message;
};

}  // namespace crownlane
