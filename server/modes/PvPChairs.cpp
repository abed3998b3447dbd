/*
 * Keeps the PvP chairs occupied and contested without any background task. `SettleChairs` works
 * out from the clock what has happened since the last call: it seats seeded players on empty
 * chairs, then fights the challenges that have come due against real holders. Each change of
 * holder goes through `TakeChair`, which settles the old holding before it writes the new one. A
 * chair is stored only on its holder's account, and `HoldersOf` gathers the holders by their mark.
 */
#include "server/modes/PvPChairs.h"

#include <algorithm>

#include "server/core/Clan.h"
#include "server/social/SeededChat.h"

namespace crownlane::server {
namespace {

constexpr std::uint64_t kChairSeed = 0x63686169;
constexpr Moment kChallengeSpan = 3600;
/// Each challenge comes up to this much before or after its hour.
constexpr int kChallengeJitter = 900;
// From this turn on the challenger wins without a draw. With the greatest delay that is 8 * 3600 +
// 900 seconds, or 8 hours and 15 minutes, after the chair was taken.
constexpr int kSureChallenge = 8;
constexpr float kLeastChance = 0.15F;
constexpr float kMostChance = 0.85F;
/// The letter that brings a holder the earnings of a chair that another took.
constexpr int kChairTakenLetter = 25920;

// Indexed by chair, so it needs at least `kPvPChairCount` entries.
constexpr std::array kSeededMessages{
    "Come and take it!",  "이 자리는 내 거야",    "かかってこい!", "", "Hello from the top.", "한 판 붙자", "",
    "のんびり座ってます", "Beat my knight first."};

// The same world, chair, start and turn give the same draws. `Challenge` relies on this: it works
// out a future challenge again on each call, and its hour must not move between calls.
Random ChairRandom(const World& world, int chair, Moment since, int turn) {
    const auto mix = static_cast<std::uint64_t>(since) * 31 + static_cast<std::uint64_t>(chair) * 7919 +
                     static_cast<std::uint64_t>(turn) * 104729 + static_cast<std::uint64_t>(world.Index());
    return Random(kChairSeed ^ mix);
}

/// Seeded players who hold no chair, weakest first.
std::vector<const Account*> IdleSeededPlayers(const World& world) {
    std::vector<const Account*> idle;
    for (const Account* player : world.SeededPlayers()) {
        if (player->m_PvPChair.m_Chair < 0) idle.push_back(player);
    }
    std::ranges::stable_sort(idle, {}, [](const Account* player) { return player->m_Decks.m_MaxBattleRating; });
    return idle;
}

/// Chair 0 goes to the strongest, the last chair to the weakest.
void SeatSeededPlayers(Call& call, const ChairSchedule& schedule, const ChairHolders& holders) {
    for (int chair = 0; chair < kPvPChairCount; ++chair) {
        if (holders[chair]) continue;
        // Listed anew for each chair, because the player just seated is no longer idle.
        const std::vector<const Account*> idle = IdleSeededPlayers(call.world);
        if (idle.empty()) return;
        // With nine empty chairs and 41 idle players, chair 0 takes place 40, chair 1 takes place
        // 39 * 7 / 8 = 34 of the remaining 40, and chair 8 takes place 0.
        const size_t place = (idle.size() - 1) * static_cast<size_t>(kPvPChairCount - 1 - chair) / (kPvPChairCount - 1);
        Random random = ChairRandom(call.world, chair, 0, 0);
        TakeChair(call.world, schedule, chair, idle[place]->m_Identity.m_ID, call.now - random.Range(10, 3000) * 60);
        // Must follow `TakeChair`, which overwrites the whole holding, message included.
        call.world.Edit(idle[place]->m_Identity.m_ID).m_PvPChair.m_Message = kSeededMessages[chair];
    }
}

bool ChallengerWins(const Account& challenger, const Account& holder, Random& random, int turn) {
    if (turn >= kSureChallenge) return true;
    // At least 1, so that a rating of 0 can't cause a division by zero. Equal teams give 0.5, and
    // 3000 against 2000 gives 0.75; 4000 against 2000 would give 1 and is held at 0.85.
    const double theirs = std::max(1, challenger.m_Decks.m_MaxBattleRating);
    const double ours = std::max(1, holder.m_Decks.m_MaxBattleRating);
    const auto chance = static_cast<float>(0.5 * theirs / ours);
    return random.Value() < std::clamp(chance, kLeastChance, kMostChance);
}

/// Fights the challenges to one holder that are due, until one takes the chair.
void Challenge(Call& call, const ChairSchedule& schedule, const Account& found) {
    // A copy, since the edits below change the holder's account.
    const ChairHolding holding = found.m_PvPChair;
    for (int turn = holding.m_Challenges + 1;; ++turn) {
        Random random = ChairRandom(call.world, holding.m_Chair, holding.m_Since, turn);
        // The jitter is drawn first, so the hour doesn't depend on who is idle. For a chair held
        // 12'000 seconds, turns 1 to 3 are due, and turn 4 comes at 13'500 at the earliest.
        const Moment when = holding.m_Since + turn * kChallengeSpan + random.Range(-kChallengeJitter, kChallengeJitter);
        if (when > call.now) return;
        const std::vector<const Account*> idle = IdleSeededPlayers(call.world);
        if (idle.empty()) return;
        const Account& challenger = *random.Pick(idle);
        if (ChallengerWins(challenger, found, random, turn)) {
            // Dated to the challenge and not to now, so the loser earns nothing for the time after
            // it.
            TakeChair(call.world, schedule, holding.m_Chair, challenger.m_Identity.m_ID, when);
            return;
        }
        // Recorded, so that a challenge already survived is not fought again on the next call.
        call.world.Edit(found.m_Identity.m_ID).m_PvPChair.m_Challenges = turn;
    }
}

}  // namespace

std::optional<std::int64_t> ChairHeld(const Account& player) {
    const int chair = player.m_PvPChair.m_Chair;
    return chair >= 0 && chair < kPvPChairCount ? std::optional<std::int64_t>(chair) : std::nullopt;
}

ChairHolders HoldersOf(const World& world) {
    ChairHolders holders{};
    for (const Account* player : world.Marked(kChairHeld, ChairHeld, 0, kPvPChairCount - 1)) {
        const int chair = player->m_PvPChair.m_Chair;
        if (chair >= 0 && chair < kPvPChairCount) holders[chair] = player;
    }
    return holders;
}

void TakeChair(World& world, const ChairSchedule& schedule, int chair, int userID, Moment when) {
    if (const Account* holder = HoldersOf(world)[chair]) {
        Account& loser = world.Edit(holder->m_Identity.m_ID);
        const int rubies =
            ChairEarnings(static_cast<double>(when - loser.m_PvPChair.m_Since), schedule.m_EarningSeconds);
        // The earnings are mailed here because clearing the holding below erases the start they
        // are counted from.
        if (!IsSeededPlayer(loser) && rubies > 0) {
            loser.Deliver({.m_Amount = rubies, .m_Message = InEveryLanguage(kChairTakenLetter)}, when);
        }
        loser.m_PvPChair = {};
    }
    // Replaces the whole holding, so the count of challenges and the message start afresh.
    world.Edit(userID).m_PvPChair = {.m_Chair = chair, .m_Since = when};
}

void SettleChairs(Call& call, const ChairSchedule& schedule) {
    // Taken before the seating, so players seated just now are not in it.
    const ChairHolders holders = HoldersOf(call.world);
    SeatSeededPlayers(call, schedule, holders);
    for (const Account* holder : holders) {
        if (holder && !IsSeededPlayer(*holder)) Challenge(call, schedule, *holder);
    }
}

}  // namespace crownlane::server
