/*
 * Sets up the shared siege result window for the clan hideouts.
 */
#include "wars/AzitResultWindow.h"

#include "wars/AzitMember.h"

namespace crownlane {

AzitResultWindow::AzitResultWindow() : SiegeResultWindow(kClanHideouts) {}

}  // namespace crownlane
