#include <algorithm>
#include <limits>

#include "server/core/Commands.h"
#include "server/shop/CardGame.h"
#include "server/shop/Digits.h"

namespace crownlane::server {
namespace {

constexpr float kOfferPercent = 20;
constexpr int kCards = 3;
constexpr int kWon = 1;
constexpr int kLost = 0;

/// One card in three wins twice the bet, and the others lose it, so that the game gives and takes nothing on average.
Reply TryCardGame(Call& call) {
    Account& account = call.account;
    Require(account.m_Rewards.m_CardGameOffered);
    const std::int64_t most = std::min<std::int64_t>(account.Gold(), std::numeric_limits<int>::max());
    const int bet = Digits(call, "BattingGold", 1, most);
    const int card = Digits(call, "BattingNum", 0, kCards - 1);
    account.m_Rewards.m_CardGameOffered = false;
    const bool won = call.random.Range(0, kCards) == card;
    const std::int64_t amount = won ? 2 * std::int64_t{bet} : bet;
    won ? account.Grant(Currency::Gold, amount) : account.Pay(Currency::Gold, amount);
    return Row("", won ? kWon : kLost, account.Gold(), amount);
}

}  // namespace

bool OfferCardGame(Call& call) { return call.account.m_Rewards.m_CardGameOffered = call.Chance(kOfferPercent); }

void AddCardGameCommands(Commands& commands) { commands.m_Game["trycardgame"] = TryCardGame; }

}  // namespace crownlane::server
