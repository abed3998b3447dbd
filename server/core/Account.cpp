/*
 * Holds the rules by which a player's account changes: balances, heroes, party experience and
 * mail. The methods check before they change anything, and a failed Require refuses the command.
 * They alter the account in memory and leave saving to the caller.
 */
#include "server/core/Account.h"

#include <algorithm>
#include <limits>

#include "server/core/Reply.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

/// The client reads every total but gold as 32 bits somewhere, and could not sign in again past that.
std::int64_t CapOf(Currency currency) {
    return currency == Currency::Gold ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<int>::max();
}

}  // namespace

bool Friendships::IsFriend(int userID) const { return std::ranges::find(m_Friends, userID) != m_Friends.end(); }

bool Friendships::HasRequestFrom(int userID) const {
    return std::ranges::find(m_Requests, userID, &FriendRequest::m_UserID) != m_Requests.end();
}

void Account::Pay(Currency currency, std::int64_t price, const char* codeWhenShort) {
    // A negative price would pass the balance check and add money.
    Require(price >= 0);
    Require(Balance(currency) >= price, codeWhenShort);
    m_Balances[static_cast<int>(currency)] -= price;
}

void Account::Grant(Currency currency, std::int64_t amount) {
    Require(amount >= 0);
    // Compares with the room left instead of the sum, so the addition cannot overflow. What
    // exceeds the cap is dropped without a refusal.
    m_Balances[static_cast<int>(currency)] += std::min(amount, CapOf(currency) - Balance(currency));
}

void Account::Earn(std::int64_t gold, LoginReply::Profit source) {
    Grant(Currency::Gold, gold);
    // The full amount counts as earned, even where the cap cut the grant.
    m_Progress.m_Profits[source] += gold;
    m_Progress.m_Profits[LoginReply::kTotal] += gold;
}

Hero& Account::OwnedHero(int uniqueIndex) {
    const auto found = m_Heroes.find(uniqueIndex);
    Require(found != m_Heroes.end());
    return found->second;
}

Hero& Account::AddHero(Hero hero) {
    // Counts up from 1 and does not go back when a hero is used up, so an index is not given out
    // twice.
    hero.m_UniqueIndex = ++m_LastHeroIndex;
    m_Progress.m_Album.Set(hero.m_CharIndex, 1);
    return m_Heroes[hero.m_UniqueIndex] = hero;
}

Hero Account::ConsumeHero(int uniqueIndex) {
    // A copy, because the hero is erased before it is returned.
    const Hero hero = OwnedHero(uniqueIndex);
    Require(hero.m_Lock == Hero::kFree && std::ranges::count(m_Decks.m_Party, uniqueIndex) == 0);
    std::ranges::replace(m_Decks.m_Heroes, uniqueIndex, kEmptySlot);
    m_Heroes.erase(uniqueIndex);
    return hero;
}

std::string Account::Char4Infos() const {
    std::string text;
    for (const int uniqueIndex : m_Decks.m_Party) {
        if (m_Heroes.contains(uniqueIndex)) text += m_Heroes.at(uniqueIndex).PackedText();
    }
    return text;
}

void Account::AddPartyExp(int exp, const GameTableManager& tables) {
    Require(exp >= 0);
    for (const int uniqueIndex : m_Decks.m_Party) {
        if (!m_Heroes.contains(uniqueIndex)) continue;
        Hero& hero = OwnedHero(uniqueIndex);
        // A hero at 950 with a cap of 1000 who is given 80 gains 50.
        hero.m_Exp += std::min(exp, MaxExpOfGrade(tables, hero.m_Grade) - hero.m_Exp);
        // The player's experience only rises here, and the grade is taken from the hero who raised
        // it.
        if (hero.m_Exp <= m_Progress.m_Exp) continue;
        m_Progress.m_Exp = hero.m_Exp;
        m_Progress.m_MasterGrade = hero.m_Grade;
    }
}

void Account::Deliver(Mail mail, Moment now) {
    // Overwrites any index and time that the caller put in the mail.
    mail.m_UniqueIndex = ++m_LastMailIndex;
    mail.m_SentAt = now;
    m_Mails.push_back(std::move(mail));
}

}  // namespace crownlane::server
