#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "server/core/Realm.h"
#include "server/core/Reply.h"
#include "server/core/World.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
class RequestPacket;
}

namespace crownlane::server {

/// One command of a player whose login key has been checked. Each reader refuses a key that is missing or malformed.
struct Call {
    const std::string& Text(std::string_view key) const;
    int Int(std::string_view key) const;
    /// Both ends are allowed.
    int Int(std::string_view key, int lowest, int highest) const;
    std::int64_t Long(std::string_view key) const;
    float Float(std::string_view key) const;
    bool Flag(std::string_view key) const { return Int(key) == 1; }
    /// Numbers separated by ","; empty elements are skipped.
    std::vector<int> Ints(std::string_view key) const;
    /// A text that may be stored and shown: trimmed, without control characters or the separators of a reply.
    std::string PlayerText(std::string_view key) const;

    /// The caller's hero whose unique index is under `key`.
    Hero& OwnedHero(std::string_view key) const { return account.OwnedHero(Int(key)); }
    /// Gives the caller a new hero, of the kind's own grade unless told otherwise.
    Hero& GrantHero(const CharTable& kind, int grade = 0) const;
    /// One of the kinds of hero that are born at that grade.
    const CharTable& RandomKind(int defaultGrade) const;
    bool Chance(float percent) const { return random.Value() * 100 < percent; }
    /// Cut to what the client can read, and never negative.
    int SecondsSince(Moment moment) const;

    const RequestPacket& keys;
    Account& account;
    World& world;
    const GameTableManager& tables;
    Random& random;
    Moment now;
    /// Null only where no command runs.
    Realm* realm = nullptr;
};

}  // namespace crownlane::server
