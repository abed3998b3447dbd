/*
 * Lists the caller's mails and pays out those he claims. Each claimed index is looked up in the
 * mailbox, its amount is granted in the currency that the mail's kind maps to, and the mail is
 * erased; the reply then carries the new balances and the indexes paid.
 */
#include <algorithm>
#include <ranges>

#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "tables/data/MailRules.h"

namespace crownlane::server {
namespace {

// Any reward other than gold or medals is paid in rubies, so a new kind of reward needs its own
// branch here.
Currency CurrencyOf(const Mail& mail) {
    const MailReward reward = RewardOfMailKind(mail.m_Kind);
    if (reward == MailReward::Gold) return Currency::Gold;
    return reward == MailReward::Medals ? Currency::Medal : Currency::Ruby;
}

/// The newest comes first.
Reply GetMailList(Call& call) {
    Reply reply;
    for (const Mail& mail : call.account.m_Mails | std::views::reverse) {
        reply.AddRow(mail.m_From, call.account.m_NickName, TimeText(mail.m_SentAt), mail.m_Kind, mail.m_Parameter,
                     mail.m_Amount, mail.m_UniqueIndex, mail.m_Message);
    }
    return reply;
}

/// A mail that is not there, or no longer, is passed over.
Reply GetMailBoxReward(Call& call) {
    Account& account = call.account;
    std::vector<int> claimed;
    for (const int uniqueIndex : call.Ints("MailUniqueIndexArray")) {
        const auto mail = std::ranges::find(account.m_Mails, uniqueIndex, &Mail::m_UniqueIndex);
        if (mail == account.m_Mails.end()) continue;
        // The grant must come before the erase, which invalidates the iterator. An index sent
        // twice finds no mail the second time and is paid once.
        account.Grant(CurrencyOf(*mail), mail->m_Amount);
        account.m_Mails.erase(mail);
        claimed.push_back(uniqueIndex);
    }
    return Row("", account.Rubies(), account.Balance(Currency::Medal), account.Gold(),
               account.Balance(Currency::Ticket), claimed);
}

}  // namespace

void AddMailCommands(Commands& commands) {
    commands.m_Game["getmaillist"] = GetMailList;
    commands.m_Game["getmailboxreward"] = GetMailBoxReward;
}

}  // namespace crownlane::server
