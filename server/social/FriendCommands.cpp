#include <algorithm>
#include <cstdlib>

#include "server/core/Commands.h"
#include "server/core/Economy.h"
#include "server/core/NearLevels.h"
#include "server/core/TextChecks.h"
#include "server/social/FriendWorld.h"
#include "server/social/OtherUserRows.h"
#include "tables/data/LevelRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kNoRoom = "12";
constexpr const char* kAlreadyAsked = "13";
constexpr const char* kNoneFound = "-2";
constexpr size_t kRecommended = 10;
constexpr size_t kSearched = 20;
constexpr size_t kLongestGreeting = 40;
constexpr std::string_view kNamedByExp = "named by experience";
constexpr std::string_view kNameLetters = "letters of names";

int Me(const Call& call) { return call.account.m_Identity.m_ID; }

/// Another player of the caller's world, named by the request.
const Account& OtherPlayer(const Call& call) {
    const int userID = call.Int("FriendID");
    Require(userID != Me(call));
    return Found(call.world.Find(userID));
}

/// Neither a friend of the caller nor asked by or of him.
bool IsStranger(const Call& call, const Account& player) {
    const int id = player.m_Identity.m_ID;
    const Friendships& mine = call.account.m_Friendships;
    return id != Me(call) && !player.m_NickName.empty() && !mine.IsFriend(id) && !mine.HasRequestFrom(id) &&
           !player.m_Friendships.HasRequestFrom(Me(call));
}

Reply PlayerRows(const Call& call, const std::vector<const Account*>& players) {
    if (players.empty()) return Refuse(kNoneFound);
    Reply reply;
    for (const Account* player : players) AddOtherUserRow(reply, call, *player);
    return reply;
}

/// The request waits on the asked player's side until he answers it.
Reply RequestFriend(Call& call) {
    // His waiting requests are read: those of the seeded players' turns that have come due are among them.
    CatchUpSeededTurns(call.world, OtherPlayer(call).m_Identity.m_ID, call.now);
    const Account& other = OtherPlayer(call);
    const int otherID = other.m_Identity.m_ID;
    const Friendships& mine = call.account.m_Friendships;
    Require(!mine.IsFriend(otherID) && !mine.HasRequestFrom(otherID), kAlreadyAsked);
    Require(!other.m_Friendships.HasRequestFrom(Me(call)), kAlreadyAsked);
    // No more wait than he could take in as friends.
    const bool roomToWait = other.m_Friendships.m_Requests.size() < static_cast<size_t>(kMaxFriends);
    Require(HasRoomForFriend(call.account) && HasRoomForFriend(other) && roomToWait, kNoRoom);
    call.world.Edit(otherID).m_Friendships.m_Requests.push_back({Me(call), call.now});
    return Row(otherID, other.m_NickName);
}

Reply AddFriend(Call& call) {
    const Account& other = OtherPlayer(call);
    const int otherID = other.m_Identity.m_ID;
    Require(call.account.m_Friendships.HasRequestFrom(otherID));
    Require(HasRoomForFriend(call.account) && HasRoomForFriend(other), kNoRoom);
    MakeFriends(call.world, Me(call), otherID);
    Reply reply;
    AddOtherUserRow(reply, call, Found(call.world.Find(otherID)));
    return reply;
}

Reply RemoveFriend(Call& call) {
    const int otherID = call.Int("FriendID");
    Require(call.account.m_Friendships.IsFriend(otherID));
    EndFriendship(call.world, Me(call), otherID);
    return Row("", otherID);
}

Reply RemoveAllFriendRequest(Call& call) {
    std::vector<FriendRequest>& requests = call.account.m_Friendships.m_Requests;
    if (requests.empty()) return Refuse(kNoneFound);
    requests.clear();
    return Row("");
}

/// The players with a nickname, by their experience.
std::optional<std::int64_t> NamedByExp(const Account& player) {
    if (player.m_NickName.empty()) return std::nullopt;
    return player.m_Progress.m_Exp;
}

/// A letter's key, or a pair's, of a nickname as `Lowered` leaves it.
std::int64_t LettersKey(std::string_view letters) {
    const auto byte = [&letters](size_t at) {
        return static_cast<std::int64_t>(static_cast<unsigned char>(letters[at]));
    };
    return letters.size() == 1 ? byte(0) : 256 + byte(0) * 256 + byte(1);
}

/// The players with a nickname, under each letter and each pair of letters of it.
Mark::Keys NameLetters(const Account& player) {
    const std::string name = Lowered(player.m_NickName);
    Mark::Keys keys;
    for (size_t at = 0; at < name.size(); ++at) {
        keys.push_back(LettersKey(std::string_view(name).substr(at, 1)));
        if (at + 1 < name.size()) keys.push_back(LettersKey(std::string_view(name).substr(at, 2)));
    }
    return keys;
}

/// Those nearest the caller's level come first, then the older accounts.
Reply GetRecommandFriendList(Call& call) {
    const int mine = LevelAt(call.tables, call.account.m_Progress.m_Exp);
    return PlayerRows(call, NearestLevels(call.world, call.tables, kNamedByExp, NamedByExp, mine, kRecommended,
                                          [&call](const Account& player) { return IsStranger(call, player); }));
}

/// Nicknames are compared as a player reads them, whatever the case of their Latin letters; the older accounts come
/// first. Only those whose names hold the first letters of the part are looked at.
Reply SearchFriend(Call& call) {
    const std::string part = Lowered(call.PlayerText("FriendName"));
    if (part.empty()) return Refuse(kNoneFound);
    const std::int64_t key = LettersKey(std::string_view(part).substr(0, 2));
    return PlayerRows(
        call, call.world.FirstMarked(kNameLetters, NameLetters, key, key, kSearched, [&](const Account& player) {
            return player.m_Identity.m_ID != Me(call) && !player.m_NickName.empty() &&
                   Lowered(player.m_NickName).find(part) != std::string::npos;
        }));
}

Reply ChangeFriendMessage(Call& call) {
    const std::string greeting = call.PlayerText("Message");
    Require(Letters(greeting) <= kLongestGreeting && !HasBadWord(greeting, WordList::Names));
    call.account.m_Greeting = greeting;
    return Row("", greeting);
}

}  // namespace

void AddFriendCommands(Commands& commands) {
    commands.m_Game["requestfriend"] = RequestFriend;
    commands.m_Game["addfriend"] = AddFriend;
    commands.m_Game["removefriend"] = RemoveFriend;
    commands.m_Game["removeallfriendrequest"] = RemoveAllFriendRequest;
    commands.m_Game["getrecommandfriendlist"] = GetRecommandFriendList;
    commands.m_Game["searchfriend"] = SearchFriend;
    commands.m_Game["changefriendmessage"] = ChangeFriendMessage;
    commands.m_Marks.emplace(kFriendsDue, FriendsDue);
    commands.m_Marks.emplace(kNamedByExp, NamedByExp);
    commands.m_Marks.emplace(kNameLetters, NameLetters);
    commands.m_BeforeEach.push_back(SettleFriends);
}

}  // namespace crownlane::server
