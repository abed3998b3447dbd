#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/Account.h"

namespace crownlane::server {

struct ChatLine {
    /// 0 for a clan line, which names no sender.
    int m_UserID = 0;
    Moment m_Time = 0;
    /// The sub-channel; 0 is the open one.
    int m_Channel = 0;
    std::string m_Message;
};

/// The lines of one store, kept in memory: a store's lines all have different times, rising in the order written.
class ChatLog {
public:
    static constexpr size_t kLinesPerChannel = 200;
    static constexpr size_t kLinesPerPoll = 50;

    /// Gives it a time above the last line's, so that a poll that saw the last never misses it.
    void Add(ChatLine line);
    /// The newest lines after `after`, newest first. Channel 0 takes every sub-channel.
    std::vector<const ChatLine*> Since(Moment after, int channel, const std::function<bool(int)>& muted) const;

    /// Up to when the seeded players' lines are written.
    Moment m_SeededUpTo = 0;

private:
    std::deque<ChatLine> m_Lines;
    Moment m_Last = 0;
};

/// A player reads again the sender he muted longest ago once he mutes more than these.
inline constexpr size_t kMostMuted = 100;

/// What the chat servers hold: the worlds' channels, their clans' and the one that all six worlds share.
struct ChatRoom {
    std::map<int, ChatLog> m_Normal;
    std::map<std::pair<int, int>, ChatLog> m_Clans;
    ChatLog m_CrossServer;
    /// By player: the senders whose lines he no longer reads, oldest first; at most `kMostMuted`.
    std::map<int, std::deque<int>> m_Muted;
};

}  // namespace crownlane::server
