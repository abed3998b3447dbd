/*
 * Sets up the shared siege result window with the private hideouts' settings.
 */
#include "wars/PrivateAzitResultWindow.h"

#include "wars/PrivateAzitMember.h"

namespace crownlane {

PrivateAzitResultWindow::PrivateAzitResultWindow() : SiegeResultWindow(kPrivateHideouts) {}

}  // namespace crownlane
