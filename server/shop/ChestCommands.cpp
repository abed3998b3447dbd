/*
 * Runs a guessing game: the player pays one chest key and gets a chosen number of tries to find a
 * code of distinct digits. Starting stores the code, the tries and an empty log in the account,
 * and each try adds its hints to that log and counts down. The tries left tell whether a chest is
 * open, so a start needs them at zero and a try needs them above it.
 */
#include <algorithm>
#include <numeric>

#include "base/Parse.h"
#include "server/core/Commands.h"
#include "server/core/Economy.h"
#include "server/shop/Digits.h"

namespace crownlane::server {
namespace {

constexpr int kCodeLength = 4;
constexpr int kRight = 2;
constexpr int kElsewhere = 1;
constexpr int kAbsent = 0;
constexpr int kWon = 1;
constexpr const char* kPrizeMail = "PasswordChestReward";

/// Four distinct digits.
std::string DrawCode(Call& call) {
    std::string digits = "0123456789";
    for (int place = 0; place < kCodeLength; ++place) {
        // Each place swaps with itself or a later one, so a digit already placed cannot be drawn
        // again. If place 0 draws 7, the string becomes 7123456089 and place 1 picks among the
        // last nine.
        std::swap(digits[place], digits[call.random.Range(place, static_cast<int>(digits.size()))]);
    }
    return digits.substr(0, kCodeLength);
}

int PrizeFor(int maxTries) {
    const auto choice = std::ranges::find(kChestTryChoices, maxTries);
    return kChestPrizes[choice - kChestTryChoices.begin()];
}

/// The digits tried, then for each a hint: right, in the code elsewhere, or not in it.
std::string Judge(const std::string& code, const std::string& guess) {
    std::vector<int> fields(guess.begin(), guess.end());
    for (int& digit : fields) digit -= '0';
    for (int place = 0; place < kCodeLength; ++place) {
        const char digit = guess[place];
        // Code 1234 and guess 1325 give "1,3,2,5,2,1,1,0". Each place is judged alone, so a digit
        // repeated in the guess gets a hint every time: 1111 gives the hints 2,1,1,1.
        fields.push_back(code[place] == digit ? kRight : code.find(digit) != std::string::npos ? kElsewhere : kAbsent);
    }
    return Join(fields, ",");
}

/// "d,d,d,d", each a single digit.
std::string ReadGuess(const Call& call) {
    const std::string& text = call.Text("ClientPassword");
    const auto pieces = Split(text, ',');
    Require(std::ssize(pieces) == kCodeLength);
    std::string guess;
    for (const std::string_view piece : pieces) {
        Require(piece.size() == 1 && piece[0] >= '0' && piece[0] <= '9');
        guess += piece[0];
    }
    return guess;
}

Reply StartPasswordChest(Call& call) {
    PasswordChest& chest = call.account.m_Rewards.m_Chest;
    Require(chest.m_TriesLeft == 0);
    // The choices run from the most tries to the fewest, so the last one is the lower end.
    const int tries = Digits(call, "MaxTryCnt", kChestTryChoices.back(), kChestTryChoices.front());
    call.account.Pay(Currency::ChestKey, 1);
    chest = {.m_Code = DrawCode(call), .m_MaxTries = tries, .m_TriesLeft = tries, .m_Log = {}};
    return Row("", call.account.Balance(Currency::ChestKey), chest.m_TriesLeft, chest.m_MaxTries);
}

Reply TryPasswordChest(Call& call) {
    PasswordChest& chest = call.account.m_Rewards.m_Chest;
    Require(chest.m_TriesLeft > 0);
    const std::string guess = ReadGuess(call);
    const std::string result = Judge(chest.m_Code, guess);
    chest.m_Log.push_back(result);
    const bool won = guess == chest.m_Code;
    // A found code leaves no tries, so the chest is over at later logins too.
    chest.m_TriesLeft = won ? 0 : chest.m_TriesLeft - 1;
    // The prize depends on the tries chosen at the start, not on how many were used.
    const int prize = won ? PrizeFor(chest.m_MaxTries) : 0;
    // The prize mail names the try that found the code.
    const int tries = static_cast<int>(chest.m_Log.size());
    if (won) call.account.Deliver({.m_Kind = kPrizeMail, .m_Parameter = tries, .m_Amount = prize}, call.now);
    return Row("", chest.m_TriesLeft, result, won ? kWon : 0, prize);
}

}  // namespace

void AddChestCommands(Commands& commands) {
    commands.m_Game.insert({
        {"startpasswordchest", StartPasswordChest},
        {"trypasswordchest", TryPasswordChest},
    });
}

}  // namespace crownlane::server
