/*
 * Binds the shared siege result window to the private hideouts' member.
 */
#include "wars/siege/PrivateAzitResultWindow.h"

#include "wars/siege/PrivateAzitMember.h"

namespace crownlane {

PrivateAzitResultWindow::PrivateAzitResultWindow() : SiegeResultWindow(kPrivateHideouts) {}

}  // namespace crownlane
