#include "social/mail/MailBoxData.h"

#include "frame/ErrorList.h"
#include "frame/Text.h"

namespace crownlane {

std::string MailBoxData::SenderName() const {
    return m_From == kAdminSender ? ErrorList::GetErrorText(Text::MailFromAdmin) : m_From;
}

}  // namespace crownlane
