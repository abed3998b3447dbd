/*
 * Handles a clan from its founding to its master's departure: listing and searching, applications,
 * donations, the daily reward and the changes leaders make. Members' commands find the clan
 * through the caller's own account, and leaders' commands go through LedClan, which also matches
 * the clan index and security code in the request. Handlers generally check on read-only data
 * first and fetch the clan from EditClan when they are ready to change it. SettleClans is
 * registered here both ahead of commands and for the time of seeding.
 */
#include <algorithm>

#include "base/Parse.h"
#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/core/TextChecks.h"
#include "server/modes/SiegeWorld.h"
#include "server/net/NameCheck.h"
#include "server/social/ClanWorld.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kNoClanAsked = "2";
// Four refusals share the code 4, so its meaning depends on the command that was sent.
constexpr const char* kNoClan = "4";
constexpr const char* kNameTaken = "4";
constexpr const char* kMasterWithMembers = "4";
constexpr const char* kRewardTaken = "4";
constexpr const char* kNoDonationLeft = "5";
constexpr const char* kClanFull = "12";
constexpr const char* kAlreadyAsked = "13";
constexpr const char* kNoClanFound = "-2";
constexpr int kLongestClanName = 12;
constexpr size_t kListedClans = 50;

int Me(const Call& call) { return call.account.m_Identity.m_ID; }

// Keeps the first ten characters, which relies on the time text opening with a date of exactly
// that length.
std::string Day(Moment moment) { return TimeText(moment).substr(0, 10); }

const std::string& NickNameOf(const Call& call, int userID) {
    // The function returns a reference, so the empty name has to outlive the call. It stands in
    // for ID 0, such as an unfilled co-master post, and for a player the world does not find.
    static const std::string none;
    const Account* player = userID ? call.world.Find(userID) : nullptr;
    return player ? player->m_NickName : none;
}

/// The caller's clan, found by the caller and never by what the request names.
const Clan& MyClan(const Call& call) { return Found(call.world.ClanOf(Me(call))); }
Clan& EditMyClan(Call& call) { return call.world.EditClan(MyClan(call).m_Index); }

/// A leader's command names the caller's clan and carries its current code, or the one sent after a role change.
Clan& LedClan(Call& call, bool masterOnly = false) {
    const Clan& clan = MyClan(call);
    const int code = call.Int("ClanSecurityCode");
    Require(call.Int("ClanIndex") == clan.m_Index && (code == clan.m_SecurityCode || code == kAnyClanSecurityCode));
    // By default the co-master passes too, if IsLeader accepts him; with masterOnly nobody but the
    // master does.
    Require(masterOnly ? Me(call) == clan.m_MasterID : clan.IsLeader(Me(call)));
    // The editable clan is fetched last, so a request that fails the checks above never reaches
    // it.
    return call.world.EditClan(clan.m_Index);
}

/// Another member of the caller's clan than the caller.
int OtherMember(const Call& call, const Clan& clan, std::string_view key) {
    const int userID = call.Int(key);
    // Callers store or remove this ID without looking it up again, so they depend on it being a
    // member here.
    Require(userID != Me(call) && clan.Member(userID));
    return userID;
}

ClanMember& MyMembership(Clan& clan, const Call& call) {
    ClanMember& member = Found(clan.Member(Me(call)));
    // The donation count is reset lazily, on the member's first donation or reward request of a
    // new day. Three donations on day 100 still read 3 until such a request on day 101 sets them
    // to 0, so the limit must be checked on the member returned from here.
    if (const int today = DayNumber(call.now); member.m_DonationDay != today) {
        member.m_DonationDay = today;
        member.m_Donations = 0;
    }
    return member;
}

Reply MyClanInfo(Call& call, const SiegeSchedule& sieges) {
    const Clan* clan = call.world.ClanOf(Me(call));
    // A client that sends -1 as its clan index gets code 2; one that still names a clan gets code
    // 4.
    if (!clan) return Refuse(call.Int("ClanIndex") == -1 ? kNoClanAsked : kNoClan);
    const ClanSiegeFigures siege = ClanFiguresOf(call, sieges, clan->m_Index);
    return Row(clan->m_Index, clan->m_Name, clan->m_SecurityCode, Day(clan->m_CreatedAt), clan->Level(), clan->m_Points,
               clan->m_Members.size(), clan->m_MasterID, NickNameOf(call, clan->m_MasterID), siege.m_Battle,
               siege.m_Target, siege.m_HitPointsLeft, siege.m_Attacks, siege.m_Held, clan->m_Notice,
               clan->m_CoMasterID ? WireText(clan->m_CoMasterID) : "", NickNameOf(call, clan->m_CoMasterID),
               clan->m_MineGauge, clan->m_MineStock);
}

/// A clan name follows the rules of a nickname, and must not pass for another clan's.
std::string CheckedClanName(const Call& call) {
    const std::string name = call.PlayerText("ClanName");
    // PlayerText may hand back something other than what was typed. Comparing it with the trimmed
    // raw text refuses such a name instead of founding a clan under an altered one.
    const bool plain = name == Trim(call.Text("ClanName")) && name.find_first_of("[]") == std::string::npos;
    Require(plain && !name.empty() && Letters(name) <= kLongestClanName && ShowsAsWritten(name) &&
            !HasBadWord(name, WordList::Chat));
    Require(!call.world.ClanNameTaken(name), kNameTaken);
    return name;
}

Reply CreateClan(Call& call) {
    Require(!call.world.ClanOf(Me(call)));
    const std::string name = CheckedClanName(call);
    // Name and membership are checked before the gold is taken, and the clan is created only after
    // payment, so a refusal on the way leaves no half-made clan behind.
    call.account.Pay(Currency::Gold, kClanFoundingGold);
    Clan& clan = call.world.CreateClan();
    clan.m_Name = name;
    clan.m_CreatedAt = call.now;
    clan.m_SecurityCode = NewSecurityCode(call.random);
    clan.m_MasterID = Me(call);
    AddMember(call.world, clan, Me(call), call.now);
    return Row(clan.m_Index, call.account.Gold());
}

Reply ChangeClanNotice(Call& call) {
    std::string notice = call.PlayerText("Message");
    // There is no test for an empty text, so a leader can clear the notice by sending none.
    Require(Letters(notice) <= kClanNoticeLength && !HasBadWord(notice, WordList::Chat));
    LedClan(call).m_Notice = notice;
    return Row(notice);
}

Reply LeaveClan(Call& call) {
    Clan& clan = EditMyClan(call);
    if (Me(call) == clan.m_MasterID) {
        // A master can leave only as the last member; with others present he must first hand the
        // clan over through ChangeClanMaster.
        Require(clan.m_Members.size() == 1, kMasterWithMembers);
        // Nobody will be left to accept the applicants, so their requests go with him.
        clan.m_Applicants.clear();
    }
    RemoveMember(clan, Me(call));
    return Row("");
}

Reply ClanGibu(Call& call) {
    Clan& clan = EditMyClan(call);
    ClanMember& member = MyMembership(clan, call);
    Require(member.m_Donations < kClanDonationsPerDay, kNoDonationLeft);
    // Payment comes before the counters, so if it is refused neither the day's count nor the
    // points have moved.
    call.account.Pay(Currency::Gold, kClanDonationGold);
    ++member.m_Donations;
    member.m_Points += kClanDonationPoints;
    // The member's own total and the clan's rise together, and the level in the reply is worked
    // out after the gain.
    clan.m_Points += kClanDonationPoints;
    return Row("", call.account.Gold(), clan.m_Points, clan.Level());
}

Reply GetClanReward(Call& call) {
    Clan& clan = EditMyClan(call);
    ClanMember& member = MyMembership(clan, call);
    // The test compares day numbers, not elapsed hours. A reward taken late on day 100 can be
    // followed by the next one early on day 101.
    Require(member.m_RewardDay != DayNumber(call.now), kRewardTaken);
    member.m_RewardDay = DayNumber(call.now);
    call.account.Earn(ClanRewardGold(clan.Level()), LoginReply::kClanDayReward);
    return Row("", call.account.Gold());
}

Reply ClanRows(const Call& call, std::vector<const Clan*> clans) {
    // Leaves out clans that are not open and those whose last connection is more than a day old;
    // exactly one day still counts as active.
    std::erase_if(clans, [&call](const Clan* clan) {
        return !clan->IsOpen() || call.now - LastConnection(call.world, *clan, call.now) > kSecondsPerDay;
    });
    // An empty list is answered with its own refusal code instead of a reply without rows.
    if (clans.empty()) return Refuse(kNoClanFound);
    // Higher levels come first and points decide only between equal levels. Full ties keep the
    // order they came in, and the cut to 50 follows the sort, so it is the lowest-ranked clans
    // that drop off.
    std::ranges::stable_sort(clans, [](const Clan* a, const Clan* b) {
        return std::pair(a->Level(), a->m_Points) > std::pair(b->Level(), b->m_Points);
    });
    Reply reply;
    for (const Clan* clan : clans | std::views::take(kListedClans)) {
        reply.AddRow(clan->m_Index, clan->m_Name, Day(clan->m_CreatedAt), clan->Level(), clan->m_Points,
                     clan->m_Members.size(), LastConnection(call.world, *clan, call.now),
                     NickNameOf(call, clan->m_MasterID), clan->m_Held.m_Target);
    }
    return reply;
}

Reply GetClanList(Call& call) { return ClanRows(call, call.world.Clans()); }

Reply SearchClanList(Call& call) {
    const std::string part = Lowered(call.PlayerText("ClanName"));
    std::vector<const Clan*> clans = call.world.Clans();
    // Both sides are lowered, so case does not matter, and the text may stand anywhere in the
    // name. An empty text matches every clan.
    std::erase_if(clans, [&part](const Clan* clan) { return Lowered(clan->m_Name).find(part) == std::string::npos; });
    return ClanRows(call, clans);
}

Reply AddWantClanMember(Call& call) {
    Require(!call.world.ClanOf(Me(call)));
    const Clan& found = Found(call.world.FindClan(call.Int("WantClanIndex")));
    Require(found.IsOpen());
    Require(!found.IsFull(), kClanFull);
    // One request per player and clan: a second one would put him in the applicant list twice.
    Require(!found.HasApplicant(Me(call)), kAlreadyAsked);
    Clan& clan = call.world.EditClan(found.m_Index);
    clan.m_Applicants.push_back({Me(call), call.now});
    return Row(clan.m_Name);
}

Reply AddClanMember(Call& call) {
    Clan& clan = LedClan(call);
    const int userID = call.Int("AddMemberID");
    Require(clan.HasApplicant(userID));
    // The applicant may have joined a clan since he asked. His outdated request is then dropped
    // and the failure is reported through the reply's result, not by a thrown refusal.
    if (call.world.ClanOf(userID)) {
        DropApplicant(clan, userID);
        return Reply().KeepWithResult(kResultFailed);
    }
    // Checked again on acceptance, because the clan may have filled up since the request was made.
    Require(!clan.IsFull(), kClanFull);
    AddMember(call.world, clan, userID, call.now);
    return Row(userID);
}

Reply RemoveWantClanMember(Call& call) {
    Clan& clan = LedClan(call);
    const int userID = call.Int("RemoveWantMemberID");
    Require(clan.HasApplicant(userID));
    DropApplicant(clan, userID);
    return Row(userID);
}

Reply RemoveWantClanMemberAll(Call& call) {
    Clan& clan = LedClan(call);
    // Counted before clearing, since the reply tells how many requests were removed.
    const size_t count = clan.m_Applicants.size();
    clan.m_Applicants.clear();
    return Row(count);
}

Reply RemoveClanMember(Call& call) {
    Clan& clan = LedClan(call);
    const int userID = OtherMember(call, clan, "RemoveMemberID");
    // A co-master may use this command as well, and this keeps him from removing the master.
    Require(userID != clan.m_MasterID);
    RemoveMember(clan, userID);
    return Row(userID);
}

Reply ChangeClanMaster(Call& call) {
    Clan& clan = LedClan(call, true);
    const int userID = OtherMember(call, clan, "NewMasterID");
    // A co-master who becomes master gives up the lower post, so one player never holds both. The
    // former master stays on as a member.
    if (clan.m_CoMasterID == userID) clan.m_CoMasterID = 0;
    clan.m_MasterID = userID;
    return Row(userID, NickNameOf(call, userID));
}

Reply ChangeClanCoMaster(Call& call) {
    Clan& clan = LedClan(call);
    const int userID = OtherMember(call, clan, "NewMasterID");
    // The counterpart of the rule in ChangeClanMaster: the master cannot be named co-master as
    // well.
    Require(userID != clan.m_MasterID);
    clan.m_CoMasterID = userID;
    return Row(userID, NickNameOf(call, userID));
}

}  // namespace

void AddClanCommands(Commands& commands, const SiegeSchedule& sieges) {
    CommandTable& game = commands.m_Game;
    // The handler keeps its own copy of the schedule object, so it does not refer to the caller's
    // argument later.
    game["myclaninfo"] = [sieges](Call& call) { return MyClanInfo(call, sieges); };
    game["createclan"] = CreateClan;
    game["changeclannotice"] = ChangeClanNotice;
    game["leaveclan"] = LeaveClan;
    game["clangibu"] = ClanGibu;
    game["getclanreward"] = GetClanReward;
    game["getclanlist"] = GetClanList;
    game["searchclanlist"] = SearchClanList;
    game["addwantclanmember"] = AddWantClanMember;
    game["addclanmember"] = AddClanMember;
    game["removewantclanmember"] = RemoveWantClanMember;
    game["removewantclanmemberall"] = RemoveWantClanMemberAll;
    game["removeclanmember"] = RemoveClanMember;
    game["changeclanmaster"] = ChangeClanMaster;
    game["changeclancomaster"] = ChangeClanCoMaster;
    commands.m_BeforeEach.push_back(SettleClans);
    // The wars look at every world's clans, also those of a world where nobody has played yet.
    commands.m_OnSeeded.push_back(SettleClans);
}

}  // namespace crownlane::server
