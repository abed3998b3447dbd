/*
 * Pays out what two mines have gathered since the player last collected. Nothing runs in between:
 * each mine is only a stored moment, and the yield is worked out from the time passed when the
 * request comes. Collecting moves that moment forward, so the same time is not paid twice.
 */
#include "server/core/Commands.h"
#include "server/core/Economy.h"
#include "tables/data/ShopRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kNothingMined = "2";
// The mines have no levels yet: every player mines at the base rate.
constexpr int kMiningLevel = 0;

Reply GetMiningKryptonite(Call& call) {
    const int interval = MiningIntervalSeconds(kKryptoniteMiningMinutes, kMiningLevel);
    Moment& since = call.account.m_Last.m_KryptoniteMined;
    const Moment mined = call.now - since;
    const int units = MinedKryptonite(static_cast<double>(mined), interval);
    Require(units > 0, kNothingMined);
    // Past a full mine the clock starts afresh; otherwise the part of an interval already mined is kept.
    const Moment leftOver = units == kMostMinedKryptonite ? 0 : mined - Moment{units} * interval;
    // With an interval of 600 seconds, 1500 seconds that yield 2 units leave 300, so the clock is
    // set 300 seconds back from now.
    since = call.now - leftOver;
    call.account.Grant(Currency::Kryptonite, units);
    return Row("", leftOver, call.account.Balance(Currency::Kryptonite), units);
}

Reply GetMiningTicket(Call& call) {
    const int interval = MiningIntervalSeconds(kTicketMiningMinutes, kMiningLevel);
    Moment& since = call.account.m_Last.m_TicketsMined;
    Require(interval > 0 && call.now - since >= interval, kNothingMined);
    // Unlike the other mine, this one pays a single fixed reward and drops any time beyond the
    // interval: waiting two and a half intervals pays once.
    since = call.now;
    const auto [gold, keys, tickets, rubies] = kTicketMiningRewards;
    Account& account = call.account;
    account.Grant(Currency::Gold, gold);
    account.Grant(Currency::ChestKey, keys);
    account.Grant(Currency::Ticket, tickets);
    account.Grant(Currency::Ruby, rubies);
    return Row("", account.Gold(), account.Balance(Currency::ChestKey), account.Balance(Currency::Ticket),
               account.Rubies());
}

}  // namespace

void AddMiningCommands(Commands& commands) {
    commands.m_Game.insert({
        {"getminingkriptonite", GetMiningKryptonite},
        {"getminingTicket", GetMiningTicket},
    });
}

}  // namespace crownlane::server
