#include "server/core/Commands.h"
#include "tables/data/LobbyRules.h"

namespace crownlane::server {

namespace {

/// Never refuses, because after a refusal the client asks for no more tickets. Time away earns just the one.
Reply GetTimeTicket(Call& call) {
    Account& account = call.account;
    if (call.SecondsSince(account.m_Last.m_FreeTicket) >= kFreeTicketSeconds) {
        account.Grant(Currency::Ticket, 1);
        account.m_Last.m_FreeTicket = call.now;
    }
    return Row("", account.Balance(Currency::Ticket), call.SecondsSince(account.m_Last.m_FreeTicket));
}

Reply ChangeGiftBoxToggle(Call& call) {
    call.account.m_Rewards.m_GiftGaugeOn = call.Flag("GiftBoxToggle");
    return Row("");
}

Reply ServerTime(Moment now) { return Row("", now); }

}  // namespace

void AddHubCommands(Commands& commands) {
    commands.m_Game["gettimeticket"] = GetTimeTicket;
    commands.m_Game["changegiftboxtoggle"] = ChangeGiftBoxToggle;
    commands.m_Game["getservertime"] = [](Call& call) { return ServerTime(call.now); };
    commands.m_Unlocked["getservertime"] = ServerTime;
}

}  // namespace crownlane::server
