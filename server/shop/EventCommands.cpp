/*
 * Grants a fixed sum of rubies, once per account, for the event code bound in at registration.
 */
#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

constexpr int kEventRubies = 300;
constexpr const char* kAlreadyTaken = "4";

Reply GetEventRuby(const std::string& eventCode, Call& call) {
    Require(call.Text("Code") == eventCode);
    // The exchange marks the account and yields the old mark, so a second request stops before the
    // grant.
    Require(!std::exchange(call.account.m_Rewards.m_EventRubiesTaken, true), kAlreadyTaken);
    call.account.Grant(Currency::Ruby, kEventRubies);
    return Row("", call.account.Rubies());
}

}  // namespace

void AddEventCommands(Commands& commands, const std::string& eventCode) {
    commands.m_Game["geteventruby"] = std::bind_front(GetEventRuby, eventCode);
}

}  // namespace crownlane::server
