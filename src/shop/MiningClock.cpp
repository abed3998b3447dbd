/*
 * Advances a mine's clock and formats its countdown, keeping no state of its own.
 */
#include "shop/MiningClock.h"

#include "base/Format.h"
#include "base/Numbers.h"

namespace crownlane {

bool TickMining(double& miningTime, double& lastCheckTime, float& updateTime, double now, float frameTime) {
    if (miningTime == 0) return false;
    miningTime += now - lastCheckTime;
    lastCheckTime = now;
    updateTime -= frameTime;
    // The mining time has already moved on here; only the display waits.
    if (updateTime > 0) return false;
    updateTime = 1;
    return true;
}

std::string MiningCountdown(double seconds) {
    const int left = seconds > 0 ? ToInt(seconds) : 0;
    // 3700 seconds are 61 minutes and 40 seconds, shown as "01 : 40".
    return Format("{0:00} : {1:00}", left / 60 % 60, left % 60);
}

}  // namespace crownlane
