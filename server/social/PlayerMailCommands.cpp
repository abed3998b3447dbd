#include <limits>

#include "server/core/Commands.h"
#include "server/core/TextChecks.h"
#include "tables/data/MailRules.h"

namespace crownlane::server {
namespace {

constexpr size_t kLongestMail = 100;

/// A friend or a clan mate of the caller, on the caller's world, and not the caller.
const Account& Recipient(const Call& call) {
    const int me = call.account.m_Identity.m_ID;
    const int userID = call.Int("FriendUserID");
    Require(userID != me);
    const Account& recipient = Found(call.world.Find(userID));
    const Clan* clan = call.world.ClanOf(me);
    Require(call.account.m_Friendships.IsFriend(userID) || (clan && clan->Member(userID)));
    return recipient;
}

/// The rubies leave the sender and reach the recipient's mail box in the one transaction.
Reply SendMail(Call& call) {
    const int recipient = Recipient(call).m_Identity.m_ID;
    const std::string message = call.PlayerText("Message");
    Require(!message.empty() && Letters(message) <= kLongestMail && !HasBadWord(message, WordList::Chat));
    const int rubies = call.Int("PresentJewelCnt", 0, std::numeric_limits<int>::max());
    call.account.Pay(Currency::Ruby, rubies);
    call.world.Edit(recipient).Deliver(
        {.m_From = call.account.m_NickName, .m_Kind = kLetterKind, .m_Amount = rubies, .m_Message = message}, call.now);
    return Row("", call.account.Rubies());
}

}  // namespace

void AddPlayerMailCommands(Commands& commands) { commands.m_Game["sendmail"] = SendMail; }

}  // namespace crownlane::server
