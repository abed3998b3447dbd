/*
 * Reads the fields of a request as typed values, and gives commands a few helpers over the
 * caller's account, the tables, the random source and the clock. The number readers and the player
 * text all start from Text, so a missing key is refused there, while Parsed refuses a text that is
 * no number.
 */
#include "server/core/Call.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "protocol/RequestPacket.h"
#include "server/core/PlayerText.h"

namespace crownlane::server {
namespace {

template <class Number>
Number Parsed(std::optional<Number> number) {
    Require(number.has_value());
    return *number;
}

}  // namespace

const std::string& Call::Text(std::string_view key) const { return Found(keys.Find(key)); }
int Call::Int(std::string_view key) const { return Parsed(ParseInt(Text(key))); }
std::int64_t Call::Long(std::string_view key) const { return Parsed(ParseLong(Text(key))); }
float Call::Float(std::string_view key) const { return Parsed(ParseFloat(Text(key))); }

int Call::Int(std::string_view key, int lowest, int highest) const {
    const int number = Int(key);
    Require(number >= lowest && number <= highest);
    return number;
}

std::vector<int> Call::Ints(std::string_view key) const {
    std::vector<int> numbers;
    for (const std::string_view element : Split(Text(key), ',')) {
        // A text of nothing but commas gives an empty list and no refusal, while one malformed
        // element refuses the whole list.
        if (!element.empty()) numbers.push_back(Parsed(ParseInt(element)));
    }
    return numbers;
}

std::string Call::PlayerText(std::string_view key) const { return server::PlayerText(Text(key)); }

Hero& Call::GrantHero(const CharTable& kind, int grade) const {
    return account.AddHero(Hero::Born(kind, grade > 0 ? grade : kind.m_DefaultGrade, tables, random));
}

const CharTable& Call::RandomKind(int defaultGrade) const {
    std::vector<const CharTable*> kinds;
    for (const CharTable& kind : tables.m_CHT) {
        if (kind.IsHero() && kind.m_DefaultGrade == defaultGrade) kinds.push_back(&kind);
    }
    // The tables may hold no hero of that grade, and the pick needs at least one.
    Require(!kinds.empty());
    return *random.Pick(kinds);
}

// A moment still to come counts as 0 seconds ago.
int Call::SecondsSince(Moment moment) const { return std::max(0, ToInt(static_cast<double>(now - moment))); }

}  // namespace crownlane::server
