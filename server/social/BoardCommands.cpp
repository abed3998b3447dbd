#include <algorithm>
#include <ranges>

#include "base/Parse.h"
#include "protocol/RequestPacket.h"
#include "server/core/Backend.h"
#include "server/core/Calendar.h"
#include "server/core/Commands.h"
#include "server/core/TextChecks.h"
#include "server/social/SeededChat.h"

namespace crownlane::server {
namespace {

constexpr int kPostingExp = 500'000;
constexpr size_t kPageSize = 10;
constexpr size_t kLongestPost = 60;
constexpr int kIDsPerAuthor = 1'000;
constexpr int kHeroBoard = 0;
constexpr int kRuneBoard = 1;
constexpr int kWeaponBoard = 2;
constexpr int kByLikes = 0;

/// The boards other than the heroes' that the seeded players have written on: the deck board and a few of the runes'
/// and weapons'. A negative key is the first, second... rune or weapon board of the tables.
struct Subject {
    bool m_isDeck;
    int m_Kind;
    int m_Key;
};
constexpr std::array kSeededSubjects{Subject{true, 0, 0}, Subject{false, kRuneBoard, -1},
                                     Subject{false, kWeaponBoard, -1}, Subject{false, kRuneBoard, -2}};
/// Every hero's comment board has seeded posts too; a hero of key k has the post number after the subjects above.
constexpr int kSeededHeroKeys = 196;
/// The post numbers of each author that seeded posts take; his own posts take the rest.
constexpr int kSeededNumbers = static_cast<int>(kSeededSubjects.size()) + kSeededHeroKeys;

/// One post as a page shows it.
struct Shown {
    BoardPost m_Post;
    int m_Likes;
};

/// Whether that seeded player has written his seeded post of that number: two in three have.
bool SeededWrites(int authorID, int number, Random& draw) {
    draw = Random(static_cast<std::uint64_t>(authorID) * 31 + static_cast<std::uint64_t>(number));
    return draw.Range(0, 3) != 0;
}

bool IsBoard(const Call& call, bool isDeck, int kind, int key) {
    if (isDeck) return kind == 0 && key == 0;
    if (kind == kHeroBoard) return call.tables.Find_CHT_Table(key) && call.tables.Find_CHT_Table(key)->IsHero();
    if (kind == kRuneBoard) {
        return std::ranges::any_of(call.tables.m_RNT,
                                   [key](const RuneTable& rune) { return rune.m_iIndex == key && rune.iEnchant == 0; });
    }
    return kind == kWeaponBoard && std::ranges::any_of(call.tables.m_SWT, [key](const SpecialWeaponTable& weapon) {
               return weapon.m_iIndex == key && weapon.m_iEnchant == 0;
           });
}

/// The first rune or weapon boards that the tables have, for the seeded comments.
int SeededKey(const Call& call, const Subject& subject) {
    if (subject.m_Key >= 0) return subject.m_Key;
    std::vector<int> keys;
    if (subject.m_Kind == kRuneBoard) {
        for (const RuneTable& rune : call.tables.m_RNT) {
            if (rune.iEnchant == 0) keys.push_back(rune.m_iIndex);
        }
    } else {
        for (const SpecialWeaponTable& weapon : call.tables.m_SWT) {
            if (weapon.m_iEnchant == 0) keys.push_back(weapon.m_iIndex);
        }
    }
    const size_t place = static_cast<size_t>(-subject.m_Key - 1);
    return place < keys.size() ? keys[place] : -1;
}

/// The number of the seeded posts on that board, or -1 when the seeded players have not written there.
int SeededNumber(const Call& call, bool isDeck, int kind, int key) {
    if (!isDeck && kind == kHeroBoard)
        return key >= 0 && key < kSeededHeroKeys ? static_cast<int>(kSeededSubjects.size()) + key : -1;
    for (size_t subject = 0; subject < kSeededSubjects.size(); ++subject) {
        const Subject& seed = kSeededSubjects[subject];
        if (seed.m_isDeck == isDeck && seed.m_Kind == kind && SeededKey(call, seed) == key) {
            return static_cast<int>(subject);
        }
    }
    return -1;
}

/// Whether a seeded post of that number is on a board that the tables have.
bool IsSeededBoard(const Call& call, int number) {
    if (number < 0 || number >= kSeededNumbers) return false;
    if (number >= static_cast<int>(kSeededSubjects.size())) {
        return IsBoard(call, false, kHeroBoard, number - static_cast<int>(kSeededSubjects.size()));
    }
    return SeededKey(call, kSeededSubjects[static_cast<size_t>(number)]) != -1;
}

constexpr std::string_view kBoardsWritten = "boards written on";
constexpr std::string_view kPostsLiked = "board posts liked";

std::int64_t BoardKey(bool isDeck, int kind, int key) {
    return (std::int64_t{isDeck} << 62) + (std::int64_t{kind} << 32) + static_cast<std::uint32_t>(key);
}

/// The players under each board that they have written on.
Mark::Keys BoardsWritten(const Account& player) {
    Mark::Keys keys;
    for (const BoardPost& post : player.m_Boards.m_Posts)
        keys.push_back(BoardKey(post.m_isDeck, post.m_Kind, post.m_Key));
    return keys;
}

/// The players under each post that they like.
Mark::Keys PostsLiked(const Account& player) {
    return {player.m_Boards.m_Liked.begin(), player.m_Boards.m_Liked.end()};
}

class Board {
public:
    Board(const Call& call, bool isDeck, int kind, int key)
        : m_Call(call), m_isDeck(isDeck), m_Kind(kind), m_Key(key) {}

    std::vector<Shown> Page(int sortType, size_t from) const {
        const World& world = m_Call.world;
        const std::int64_t board = BoardKey(m_isDeck, m_Kind, m_Key);
        std::vector<const Account*> authors = world.SeededPlayers();
        std::ranges::copy(world.Marked(kBoardsWritten, BoardsWritten, board, board), std::back_inserter(authors));
        std::ranges::sort(authors, {}, [](const Account* player) { return player->m_Identity.m_ID; });
        const auto [repeated, end] = std::ranges::unique(authors);
        authors.erase(repeated, end);
        std::vector<Shown> shown;
        for (const Account* player : authors) {
            for (const BoardPost& post : player->m_Boards.m_Posts) {
                if (post.m_isDeck == m_isDeck && post.m_Kind == m_Kind && post.m_Key == m_Key) {
                    shown.push_back({post, LikesOf(post.m_ID)});
                }
            }
            if (IsSeededPlayer(*player)) AddSeeded(*player, shown);
        }
        const auto newer = [](const Shown& a, const Shown& b) {
            return std::tie(a.m_Post.m_WrittenAt, a.m_Post.m_ID) > std::tie(b.m_Post.m_WrittenAt, b.m_Post.m_ID);
        };
        std::ranges::sort(shown, [&](const Shown& a, const Shown& b) {
            if (sortType == kByLikes && a.m_Likes != b.m_Likes) return a.m_Likes > b.m_Likes;
            return newer(a, b);
        });
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(from, shown.size())));
        if (shown.size() > kPageSize) shown.resize(kPageSize);
        return shown;
    }

    int Kind() const { return m_Kind; }
    int Key() const { return m_Key; }

    int LikesOf(int postID) const {
        int likes = SeededLikes(postID);
        for (const Account* player : m_Call.world.Marked(kPostsLiked, PostsLiked, postID, postID))
            likes += std::ranges::count(player->m_Boards.m_Liked, postID);
        return likes;
    }

private:
    /// The post that a seeded player has on this board, if any; worked out afresh, so it shows his team as it is.
    void AddSeeded(const Account& author, std::vector<Shown>& shown) const {
        const int id = author.m_Identity.m_ID;
        const int number = SeededNumber(m_Call, m_isDeck, m_Kind, m_Key);
        Random draw(0);
        if (number < 0 || !SeededWrites(id, number, draw)) return;
        BoardPost post{.m_ID = id * kIDsPerAuthor + number,
                       .m_isDeck = m_isDeck,
                       .m_Kind = m_Kind,
                       .m_Key = m_Key,
                       .m_WrittenAt = StartOfDay(DayNumber(m_Call.now)) - draw.Range(1, 40 * kSecondsPerHour),
                       .m_Message = SeededSaying("board_lines", author.m_NickName, draw),
                       .m_NickName = author.m_NickName,
                       .m_BattleRating = author.m_Decks.m_BattleRating,
                       .m_Party = WireText(author.m_Decks.m_Party),
                       .m_Char4Infos = author.Char4Infos()};
        const int likes = LikesOf(post.m_ID);
        shown.push_back({std::move(post), likes});
    }

    /// What the seeded players have given a seeded post; a real player's starts at none.
    static int SeededLikes(int postID) {
        if (postID % kIDsPerAuthor >= kSeededNumbers) return 0;
        Random draw(static_cast<std::uint64_t>(postID));
        return draw.Range(0, 40);
    }

    const Call& m_Call;
    bool m_isDeck;
    int m_Kind;
    int m_Key;
};

Board BoardOf(const Call& call, bool isDeck) {
    const int kind = call.Int("NoticeType");
    // A deck is posted without a key.
    const int key = isDeck && !call.keys.Find("CharIndex") ? 0 : call.Int("CharIndex");
    Require(IsBoard(call, isDeck, kind, key));
    return {call, isDeck, kind, key};
}

Reply GetPage(Call& call, bool isDeck) {
    const Board board = BoardOf(call, isDeck);
    call.Int("ServerIndex", 0, kWorldCount - 1);
    Reply reply;
    const auto from = static_cast<size_t>(call.Int("LineCnt", 0, std::numeric_limits<int>::max()));
    for (const Shown& shown : board.Page(call.Int("SortType", 0, 1), from)) {
        const BoardPost& post = shown.m_Post;
        isDeck ? reply.AddRow(post.m_ID, post.m_NickName, post.m_BattleRating, post.m_WrittenAt, post.m_Message,
                              shown.m_Likes, call.world.Index(), post.m_Party, post.m_Char4Infos)
               : reply.AddRow(post.m_ID, post.m_NickName, post.m_BattleRating, post.m_WrittenAt, post.m_Message,
                              shown.m_Likes, call.world.Index());
    }
    return reply;
}

/// The post takes its author's name, rating and team from his account, whatever the request says.
Reply AddPost(Call& call, bool isDeck) {
    const Board board = BoardOf(call, isDeck);
    Account& author = call.account;
    std::string message = call.PlayerText("Message");
    Require(author.m_Progress.m_Exp >= kPostingExp && !message.empty() && Letters(message) <= kLongestPost &&
            !HasBadWord(message, WordList::Chat));
    Boards& boards = author.m_Boards;
    // Past the seeded posts' numbers, which only seeded players have. The numbers go round, so the oldest post goes
    // before its number comes again.
    const int numbers = kIDsPerAuthor - kSeededNumbers;
    if (boards.m_Posts.size() >= static_cast<size_t>(numbers)) boards.m_Posts.erase(boards.m_Posts.begin());
    const int number = kSeededNumbers + boards.m_Written++ % numbers;
    boards.m_Posts.push_back({.m_ID = author.m_Identity.m_ID * kIDsPerAuthor + number,
                              .m_isDeck = isDeck,
                              .m_Kind = board.Kind(),
                              .m_Key = board.Key(),
                              .m_WrittenAt = call.now,
                              .m_Message = std::move(message),
                              .m_NickName = author.m_NickName,
                              .m_BattleRating = author.m_Decks.m_BattleRating,
                              .m_Party = isDeck ? WireText(author.m_Decks.m_Party) : "",
                              .m_Char4Infos = isDeck ? author.Char4Infos() : ""});
    return Reply();
}

/// One like per player and post, of a post on his world's boards.
Reply Like(Call& call) {
    const int postID = call.Int("NoticeID");
    const Account* author = call.world.Find(postID / kIDsPerAuthor);
    Require(author != nullptr);
    const auto held = std::ranges::find(author->m_Boards.m_Posts, postID, &BoardPost::m_ID);
    const int number = postID % kIDsPerAuthor;
    Random draw(0);
    const bool seeded =
        IsSeededPlayer(*author) && IsSeededBoard(call, number) && SeededWrites(author->m_Identity.m_ID, number, draw);
    Require(held != author->m_Boards.m_Posts.end() || seeded);
    std::vector<int>& liked = call.account.m_Boards.m_Liked;
    Require(std::ranges::find(liked, postID) == liked.end());
    liked.push_back(postID);
    const Board any(call, false, 0, 0);
    return Row(postID, any.LikesOf(postID));
}

}  // namespace

void AddBoardCommands(Commands& commands) {
    commands.m_Game["getdecknotice"] = [](Call& call) { return GetPage(call, true); };
    commands.m_Game["adddecknotice"] = [](Call& call) { return AddPost(call, true); };
    commands.m_Game["decknoticerecom"] = Like;
    commands.m_Game["getcharnotice"] = [](Call& call) { return GetPage(call, false); };
    commands.m_Game["addcharnotice"] = [](Call& call) { return AddPost(call, false); };
    commands.m_Game["charnoticerecom"] = Like;
    commands.m_Marks.emplace(kBoardsWritten, BoardsWritten);
    commands.m_Marks.emplace(kPostsLiked, PostsLiked);
}

}  // namespace crownlane::server
