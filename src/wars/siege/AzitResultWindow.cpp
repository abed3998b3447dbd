/*
 * Sets up the shared siege result window for clan hideouts.
 */
#include "wars/siege/AzitResultWindow.h"

#include "wars/siege/AzitMember.h"

namespace crownlane {

AzitResultWindow::AzitResultWindow() : SiegeResultWindow(kClanHideouts) {}

}  // namespace crownlane
