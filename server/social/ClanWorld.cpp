/*
 * Founds the seeded clans of a world that has none, then plays the seeded players' part in clan
 * membership as time passes. SettleClans drives it: after founding, it seats a caller who is
 * flagged for a seeded clan, then walks the open clans, where seeded masters answer applicants and
 * other masters receive new ones. Late calls catch up from stored times and turn counts, and date
 * each event when it fell due, not when it was processed. Members come in through AddMember, which
 * also clears the player's requests elsewhere.
 */
#include "server/social/ClanWorld.h"

#include <array>

#include "server/core/Calendar.h"
#include "server/social/ClanModes.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

constexpr Moment kSeededAnswerDelay = 60;
constexpr Moment kFirstSeededRequest = 2 * 60;
constexpr Moment kSeededRequestSpan = 30 * 60;
constexpr size_t kMostSeededWaiting = 3;
/// One seeded player in this many stays out of the seeded clans, to ask to join others.
constexpr int kOneFreeIn = 4;
constexpr std::uint64_t kClanWorldSeed = 0x636c616e;

struct SeededClan {
    const char* m_Name;
    const char* m_Notice;
    int m_Level;
    int m_Members;
};

// The order matters: members are dealt out from the top until the seeded players run out, so
// m_Members is an upper bound and later clans may come out smaller.
constexpr std::array kSeededClans{
    SeededClan{"Lanternhold", "Donate daily and join the weekend sieges. Be kind in the talk!", 8, kClanMaxMembers},
    SeededClan{"은빛늑대단", "매일 기부 부탁드려요. 초보도 환영합니다!", 6, 3},
    SeededClan{"さくら騎士団", "のんびり遊ぶクランです。気軽にどうぞ。", 4, 2},
    SeededClan{"Mossy Oaks", "Casual clan, no rules but have fun.", 2, 1},
    SeededClan{"달빛정원", "", 1, 1},
};

std::vector<const Account*> FreeSeededPlayers(const World& world) {
    std::vector<const Account*> free;
    for (const Account* player : world.SeededPlayers()) {
        if (!world.ClanOf(player->m_Identity.m_ID)) free.push_back(player);
    }
    return free;
}

void SeedClans(Call& call) {
    // A source of its own, so that founding the world's clans leaves the draws of the player's commands as they were.
    Random random(kClanWorldSeed + static_cast<std::uint64_t>(call.world.Index()));
    std::vector<const Account*> seeded;
    int number = 0;
    for (const Account* player : call.world.Players()) {
        // The counter moves for seeded players only, as && stops before it for the others. Numbers
        // 0, 1 and 2 go into clans, 3 stays free, and so on.
        if (IsSeededPlayer(*player) && number++ % kOneFreeIn != kOneFreeIn - 1) seeded.push_back(player);
    }
    auto next = seeded.begin();
    for (const SeededClan& seed : kSeededClans) {
        Clan& clan = call.world.CreateClan();
        clan.m_Name = seed.m_Name;
        clan.m_Notice = seed.m_Notice;
        // Level 8 gives seven full levels' worth of points plus a random part.
        clan.m_Points = (seed.m_Level - 1) * kClanPointsPerLevel + random.Range(0, kClanPointsPerLevel);
        clan.m_SecurityCode = NewSecurityCode(random);
        clan.m_CreatedAt = call.now - random.Range(30, 300) * kSecondsPerDay;
        clan.m_MineGauge = kFirstSeededMineGauge;
        clan.m_MineSettled = call.now;
        // The iterator runs on from clan to clan, so no player is put into two of them.
        for (int i = 0; i < seed.m_Members && next != seeded.end(); ++i, ++next) {
            const int userID = (*next)->m_Identity.m_ID;
            AddMember(call.world, clan, userID, clan.m_CreatedAt + i * kSecondsPerDay);
            if (i == 0) clan.m_MasterID = userID;
            // A clan of two keeps the co-master's seat empty, which is what SeatInSeededClan looks
            // for.
            if (i == 1 && seed.m_Members > 2) clan.m_CoMasterID = userID;
        }
    }
}

/// A seeded master takes in whoever asked while there is room, and turns the others away.
void AnswerRequests(World& world, const Clan& found, Moment now) {
    const auto due = [now](const ClanApplicant& applicant) { return applicant.m_AskedAt + kSeededAnswerDelay <= now; };
    if (std::ranges::none_of(found.m_Applicants, due)) return;
    Clan& clan = world.EditClan(found.m_Index);
    // Walks a copy, because both outcomes below erase from the clan's own list of applicants.
    for (const ClanApplicant applicant : std::vector(clan.m_Applicants)) {
        if (!due(applicant)) continue;
        // Worked out afresh for each applicant: one admission may fill the clan for the next, and
        // an applicant may have joined another clan meanwhile.
        const bool room = !clan.IsFull() && !world.ClanOf(applicant.m_UserID);
        room ? AddMember(world, clan, applicant.m_UserID, applicant.m_AskedAt + kSeededAnswerDelay)
             : DropApplicant(clan, applicant.m_UserID);
    }
}

/// Each turn, one seeded player in no clan asks, unless enough are waiting already.
void AskToJoin(World& world, const Clan& found, Moment now) {
    const Moment first = found.m_CreatedAt + kFirstSeededRequest;
    // Counts the turns due so far, the first falling at `first` itself. 65 minutes after it, 1 +
    // 65 / 30 gives 3 turns.
    const int turns = now < first ? 0 : 1 + static_cast<int>((now - first) / kSeededRequestSpan);
    if (turns <= found.m_SeededTurns) return;
    Clan& clan = world.EditClan(found.m_Index);
    // A turn that is skipped still counts, since continue runs the increment. Turns missed while
    // the clan was full are therefore not made up later.
    for (; clan.m_SeededTurns < turns; ++clan.m_SeededTurns) {
        if (clan.m_Applicants.size() >= kMostSeededWaiting || clan.IsFull()) continue;
        std::vector<const Account*> free = FreeSeededPlayers(world);
        // The list is built anew each turn, so that a player who asked in an earlier turn isn't
        // chosen again while his request waits.
        std::erase_if(free, [&clan](const Account* player) { return clan.HasApplicant(player->m_Identity.m_ID); });
        if (free.empty()) continue;
        // Chosen by clan index and turn rather than by a random draw, so the same state gives the
        // same asker.
        const Account* asker = free[(clan.m_Index + clan.m_SeededTurns) % free.size()];
        clan.m_Applicants.push_back({asker->m_Identity.m_ID, first + clan.m_SeededTurns * kSeededRequestSpan});
    }
}

}  // namespace

int NewSecurityCode(Random& random) {
    constexpr int kLowest = 1000;
    constexpr int kHighest = 1'000'000;
    return random.Range(kLowest, kHighest);
}

// Checks neither room nor an existing membership, so callers must have settled both.
void AddMember(World& world, Clan& clan, int userID, Moment now) {
    for (const Clan* other : world.Clans()) {
        if (other->m_Index != clan.m_Index && other->HasApplicant(userID)) {
            DropApplicant(world.EditClan(other->m_Index), userID);
        }
    }
    DropApplicant(clan, userID);
    clan.m_Members.push_back({.m_UserID = userID, .m_JoinedAt = now});
}

// m_MasterID stays as it is, even when the player removed is the master.
void RemoveMember(Clan& clan, int userID) {
    std::erase_if(clan.m_Members, [userID](const ClanMember& member) { return member.m_UserID == userID; });
    if (clan.m_CoMasterID == userID) clan.m_CoMasterID = 0;
}

void DropApplicant(Clan& clan, int userID) {
    std::erase_if(clan.m_Applicants, [userID](const ClanApplicant& applicant) { return applicant.m_UserID == userID; });
}

// Gives 0 when no member's account is found.
Moment LastConnection(const World& world, const Clan& clan, Moment now) {
    Moment latest = 0;
    for (const ClanMember& member : clan.m_Members) {
        if (const Account* player = world.Find(member.m_UserID)) latest = std::max(latest, LastSeen(*player, now));
    }
    return latest;
}

Membership MembershipOf(const World& world, int userID, Moment now) {
    const Clan* clan = world.ClanOf(userID);
    if (!clan) return {};
    const ClanMember& member = *clan->Member(userID);
    // The reward waits unless it was already taken on the current day.
    return {clan->m_Index,   clan->m_Name,
            clan->Level(),   TimeText(member.m_JoinedAt).substr(0, 10),
            member.m_Points, member.m_RewardDay != DayNumber(now)};
}

/// The seeded clan that has room for a co-master.
void SeatInSeededClan(Call& call) {
    // Cleared before the search, so the seat is sought once, even if no clan fits.
    call.account.m_JoinsSeededClan = false;
    const int userID = call.account.m_Identity.m_ID;
    for (const Clan* found : call.world.Clans()) {
        if (!found->IsOpen() || found->IsFull() || found->m_CoMasterID != 0 || call.world.ClanOf(userID)) continue;
        const Account* master = call.world.Find(found->m_MasterID);
        // A seat is offered only beside a seeded master and at least one more member.
        if (!master || !IsSeededPlayer(*master) || found->m_Members.size() < 2) continue;
        Clan& clan = call.world.EditClan(found->m_Index);
        AddMember(call.world, clan, userID, call.now);
        clan.m_CoMasterID = userID;
        return;
    }
}

void SettleClans(Call& call) {
    World& world = call.world;
    // Founding comes first, so that a caller in a new world already has clans to be seated in.
    if (world.Clans().empty()) SeedClans(call);
    if (call.account.m_JoinsSeededClan) SeatInSeededClan(call);
    for (const Clan* clan : world.Clans()) {
        if (!clan->IsOpen()) continue;
        const Account* master = world.Find(clan->m_MasterID);
        if (!master) continue;
        IsSeededPlayer(*master) ? AnswerRequests(world, *clan, call.now) : AskToJoin(world, *clan, call.now);
    }
}

}  // namespace crownlane::server
