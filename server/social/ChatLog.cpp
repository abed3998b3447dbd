/*
 * Keeps lines in rising time order, trims them per channel on writing and reads them back from the
 * newest.
 */
#include "server/social/ChatLog.h"

#include <algorithm>

namespace crownlane::server {

void ChatLog::Add(ChatLine line) {
    // With m_Last at 500, a line stamped 498 or 500 is stored at 501.
    line.m_Time = std::max(line.m_Time, m_Last + 1);
    m_Last = line.m_Time;
    const int channel = line.m_Channel;
    m_Lines.push_back(std::move(line));
    const auto same = [channel](const ChatLine& kept) { return kept.m_Channel == channel; };
    // Only this channel has grown, by one line, so dropping its oldest restores the limit.
    if (static_cast<size_t>(std::ranges::count_if(m_Lines, same)) > kLinesPerChannel) {
        m_Lines.erase(std::ranges::find_if(m_Lines, same));
    }
}

std::vector<const ChatLine*> ChatLog::Since(Moment after, int channel, const std::function<bool(int)>& muted) const {
    std::vector<const ChatLine*> lines;
    for (auto line = m_Lines.rbegin(); line != m_Lines.rend() && lines.size() < kLinesPerPoll; ++line) {
        // Times fall from here on, so no remaining line can be newer than the caller's last.
        if (line->m_Time <= after) break;
        if ((channel == 0 || line->m_Channel == channel) && !muted(line->m_UserID)) lines.push_back(&*line);
    }
    return lines;
}

}  // namespace crownlane::server
