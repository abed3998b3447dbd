/*
 * Chooses the sender and the text to display, treating mail from kAdminSender differently from a
 * player's.
 */
#include "social/mail/MailBoxData.h"

#include "base/Parse.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/UserData.h"

namespace crownlane {

std::string MailBoxData::SenderName() const {
    return m_From == kAdminSender ? ErrorList::GetErrorText(Text::MailFromAdmin) : m_From;
}

std::string MailBoxData::ShownMessage() const {
    constexpr size_t kLanguages = 3;
    if (m_From != kAdminSender) return m_Message;
    const std::vector<std::string_view> lines = Split(m_Message, '\n');
    const auto language = static_cast<size_t>(Main::m_UserData->m_SelectedLanguageIndex);
    // Three lines and language index 1 give the second line; with another number of lines, or an
    // index out of range, the whole message is shown.
    return lines.size() == kLanguages && language < kLanguages ? std::string(lines[language]) : m_Message;
}

}  // namespace crownlane
