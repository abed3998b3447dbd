/*
 * Words the time since a player was last connected in its largest whole unit.
 */
#include "base/DateTime.h"
#include "base/Numbers.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "social/FriendManager.h"

namespace crownlane {

std::string FriendManager::GetLastConnectTimeString(int lastConnectTime) {
    const int seconds = ToInt(Main::m_ServerTime - lastConnectTime);
    // With 7,500 seconds, minutes is 5 and hours is 2, so the hours text wins. A connect time
    // ahead of the server's clock gives a negative span and falls through to the last text.
    const int minutes = seconds / kSecondsPerMinute % 60;
    const int hours = seconds / kSecondsPerHour % 24;
    if (seconds >= kSecondsPerDay) return FormatText(Text::SeenDaysAgo, seconds / kSecondsPerDay);
    if (hours > 0) return FormatText(Text::SeenHoursAgo, hours);
    if (minutes > 0) return FormatText(Text::SeenMinutesAgo, minutes);
    return FormatText(Text::SeenJustNow);
}

}  // namespace crownlane
