/*
 * Answers the chat commands for three kinds of log held in one ChatRoom: a world's normal chat, a
 * clan's chat and the chat that all worlds share. Normal, Clan and CrossServer each pick the log
 * and first let SettleSeededLines write the seeded players' lines that have fallen due, so reading
 * and writing both start from an up-to-date log. Polls then ask the log for lines newer than the
 * client's last time, while sends pass through Line, which checks the text and stamps sender, time
 * and channel. Muting works per reader, when lines are fetched, and removes nothing from a log.
 */
#include <algorithm>
#include <memory>
#include <ranges>

#include "base/Format.h"
#include "protocol/RequestPacket.h"
#include "server/core/Backend.h"
#include "server/core/Commands.h"
#include "server/core/Population.h"
#include "server/core/TextChecks.h"
#include "server/social/ChatLog.h"
#include "server/social/SeededChat.h"

namespace crownlane::server {
namespace {

// Answers a mute that names the caller himself or a sender already on his list.
constexpr const char* kNotAgain = "2";
constexpr int kCrossServerExp = 10'000;
constexpr Moment kNormalTurn = 2 * 60;
constexpr Moment kClanTurn = 10 * 60;
constexpr Moment kCrossServerTurn = 3 * 60;
/// No timed event runs on this server, so the lobby's marker stays hidden.
constexpr int kNoEvent = 0;
constexpr int kServerChatLine = 320;
/// The short names of the six worlds, in world order.
constexpr int kFirstServerName = 25760;
constexpr int kClanChatLine = 268;
constexpr int kChatLine = 271;

int Me(const Call& call) { return call.account.m_Identity.m_ID; }

/// The first ids of a world are its seeded players', so another world's can be named without opening it.
int SeededPlayerID(int number, int world) { return (world + 1) * 100'000 + number + 1; }

// The nickname decides the language of the surrounding text, so a seeded player's lines keep to
// one language whoever reads them.
std::string Said(int text, std::string_view nickName, Random& draw) {
    return Format(NumberedText(text, LanguageOfName(nickName)), nickName, SeededSaying("chat_lines", nickName, draw));
}

class Chat {
public:
    ChatLog& Normal(const Call& call) {
        // The index operator creates an empty log the first time a world is asked for.
        ChatLog& log = m_Room.m_Normal[call.world.Index()];
        std::vector<const Account*> seeded;
        for (const Account* player : call.world.Players()) {
            if (IsSeededPlayer(*player)) seeded.push_back(player);
        }
        // The callback holds the list by reference, so it may only be used while this call runs.
        SettleSeededLines(log, call.now, kNormalTurn, call.world.Index(), [&seeded](Random& draw) {
            std::optional<ChatLine> line;
            // With nobody to speak the callback gives no line, which also keeps Pick away from an
            // empty list.
            if (seeded.empty()) return line;
            const Account& speaker = *draw.Pick(seeded);
            line =
                ChatLine{.m_UserID = speaker.m_Identity.m_ID, .m_Message = Said(kChatLine, speaker.m_NickName, draw)};
            return line;
        });
        return log;
    }

    /// The caller's clan's, or none for a player who is not its member.
    ChatLog* Clan(const Call& call, int index) {
        const server::Clan* clan = call.world.ClanOf(Me(call));
        // Membership is settled before the map is touched, so a request naming a foreign clan
        // neither reads its log nor creates an entry for it.
        if (!clan || clan->m_Index != index) return nullptr;
        ChatLog& log = m_Room.m_Clans[{call.world.Index(), index}];
        std::vector<const Account*> seeded;
        for (const ClanMember& member : clan->m_Members) {
            const Account* player = call.world.Find(member.m_UserID);
            if (player && IsSeededPlayer(*player)) seeded.push_back(player);
        }
        // World 2's clan 7 gets 1000 + 200 + 7 = 1207. Starting at 1000 keeps clan salts clear of
        // the world indexes used for normal chat and of the 99 used for the shared log.
        const std::uint64_t salt = 1'000 + 100 * static_cast<std::uint64_t>(call.world.Index()) + index;
        SettleSeededLines(log, call.now, kClanTurn, salt, [&seeded](Random& draw) {
            std::optional<ChatLine> line;
            // No sender ID is set on a clan line; the nickname reaches readers only inside the
            // text that Said builds.
            if (!seeded.empty()) line = ChatLine{.m_Message = Said(kClanChatLine, draw.Pick(seeded)->m_NickName, draw)};
            return line;
        });
        return &log;
    }

    ChatLog& CrossServer(const Call& call) {
        SettleSeededLines(m_Room.m_CrossServer, call.now, kCrossServerTurn, 99, [](Random& draw) {
            // World and number together name a seeded player, and SeededNickName and
            // SeededPlayerID must get the same pair so that the line's name and ID belong to one
            // person.
            const int world = draw.Range(0, kWorldCount);
            const int number = draw.Range(0, kSeededPlayerCount);
            const std::string_view name = SeededNickName(number, world);
            // The line is written as the sender's own game would write it: in his language, his world named in it.
            const int language = LanguageOfName(name);
            const std::string format = NumberedText(kServerChatLine, language);
            const std::string worldName = NumberedText(kFirstServerName + world, language);
            return std::optional<ChatLine>(
                ChatLine{.m_UserID = SeededPlayerID(number, world),
                         .m_Message = Format(format, worldName, name, SeededSaying("chat_lines", name, draw))});
        });
        return m_Room.m_CrossServer;
    }

    Reply Poll(const Call& call, const ChatLog& log, int channel, bool withEvent) {
        // A player who has muted nobody gets an empty list here, so the filter below needs no
        // special case.
        const std::deque<int>& muted = m_Room.m_Muted[Me(call)];
        // The result points into the log's own lines, so the rows must be built before anything is
        // added to that log.
        const auto lines = log.Since(call.Long("LastMessageTime"), channel,
                                     [&muted](int id) { return std::ranges::find(muted, id) != muted.end(); });
        Reply reply;
        for (const ChatLine* line : lines) {
            // The two forms differ only in the last column, which getnormalchat2 sends and the
            // other polls leave out.
            withEvent ? reply.AddRow(line->m_UserID, line->m_Time, line->m_Message, kNoEvent)
                      : reply.AddRow(line->m_UserID, line->m_Time, line->m_Message);
        }
        return reply;
    }

    Reply PollClan(const Call& call, bool oldestFirst) {
        const int index = call.Int("ClanIndex");
        const ChatLog* log = Clan(call, index);
        // Someone outside the clan gets an empty reply, not a refusal.
        if (!log) return {};
        // Clan lines carry sender 0, so there is no ID to compare with a mute list and the filter
        // lets everything through.
        auto lines = log->Since(call.Long("LastMessageTime"), 0, [](int) { return false; });
        // Reversing comes after the selection, so both orders hold the same newest lines. If more
        // are waiting than one poll returns, the older ones are left out either way.
        if (oldestFirst) std::ranges::reverse(lines);
        Reply reply;
        for (const ChatLine* line : lines) reply.AddRow(index, line->m_Time, line->m_Message);
        return reply;
    }

    Reply Ban(const Call& call) {
        const int banned = call.Int("BanUserID");
        std::deque<int>& muted = m_Room.m_Muted[Me(call)];
        Require(banned != Me(call) && std::ranges::find(muted, banned) == muted.end(), kNotAgain);
        muted.push_back(banned);
        // The 101st mute drops the first entry, so the list is back at 100 before the reply.
        if (muted.size() > kMostMuted) muted.pop_front();
        return Row("", banned);
    }

private:
    ChatRoom m_Room;
};

/// A line that may be written: the caller's, short, and clean.
ChatLine Line(const Call& call, int channel) {
    std::string message = call.PlayerText("Message");
    // Length is measured with Letters, not in bytes of the string. An empty message fails as well.
    Require(!message.empty() && Letters(message) <= kLongestChatLine && !HasBadWord(message, WordList::Chat));
    return {.m_UserID = Me(call), .m_Time = call.now, .m_Channel = channel, .m_Message = std::move(message)};
}

int Channel(const Call& call) { return call.Int("Channel", 0, 9999); }

}  // namespace

void AddChatCommands(Commands& commands) {
    // Each handler copies this pointer, so they all work on one Chat, which lives as long as any
    // of them does.
    const auto chat = std::make_shared<Chat>();
    CommandTable& game = commands.m_Game;
    game["getnormalchat"] = [chat](Call& call) { return chat->Poll(call, chat->Normal(call), Channel(call), false); };
    game["getnormalchat2"] = [chat](Call& call) { return chat->Poll(call, chat->Normal(call), Channel(call), true); };
    game["addnormalchat"] = [chat](Call& call) {
        // The ticker's own send names no channel.
        const int channel = call.keys.Find("Channel") ? Channel(call) : 0;
        // Normal runs before Line is evaluated, so seeded lines already due enter the log ahead of
        // the player's.
        chat->Normal(call).Add(Line(call, channel));
        return Reply();
    };
    game["getclanchat"] = [chat](Call& call) { return chat->PollClan(call, false); };
    game["getclanchat2"] = [chat](Call& call) { return chat->PollClan(call, true); };
    game["addclanchat"] = [chat](Call& call) {
        ChatLine line = Line(call, 0);
        // Only time and text are copied, which leaves the sender at 0 as clan lines require. The
        // text has been checked by then, and the Clan lookup confirms membership.
        Found(chat->Clan(call, call.Int("ClanIndex"))).Add({.m_Time = line.m_Time, .m_Message = line.m_Message});
        return Reply();
    };
    game["banchat"] = [chat](Call& call) { return chat->Ban(call); };
    commands.m_FiveWin["getserverchat"] = [chat](Call& call) {
        return chat->Poll(call, chat->CrossServer(call), Channel(call), false);
    };
    commands.m_FiveWin["addserverchat"] = [chat](Call& call) {
        // Writing to the shared chat takes 10,000 experience; reading it through getserverchat has
        // no such condition.
        Require(call.account.m_Progress.m_Exp >= kCrossServerExp);
        chat->CrossServer(call).Add(Line(call, Channel(call)));
        return Reply();
    };
}

}  // namespace crownlane::server
