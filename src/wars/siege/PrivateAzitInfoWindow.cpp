/*
 * Ties the shared siege detail window to the private hideouts: OpenWindow keeps the record and
 * opens its index, while the player's registration is read from his clan record.
 */
#include "wars/siege/PrivateAzitInfoWindow.h"

#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/StageRecords.h"
#include "wars/siege/PrivateAzitMember.h"

namespace crownlane {

PrivateAzitInfoWindow::PrivateAzitInfoWindow() : SiegeInfoWindow(kPrivateHideouts) {}

void PrivateAzitInfoWindow::OpenWindow(PrivateAzitTable& hideout) {
    m_pCurAZT = &hideout;
    OpenTarget(hideout.m_Index);
}

int PrivateAzitInfoWindow::LocalResultTarget() const {
    return Main::m_UserData->m_MyClanData.m_CurRegAttackPrivateAzitIndex;
}

}  // namespace crownlane
