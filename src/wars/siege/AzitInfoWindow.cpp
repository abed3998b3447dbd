/*
 * Ties the shared siege detail window to the clan hideouts: OpenWindow keeps the chosen record,
 * then OpenTarget goes on with its index alone.
 */
#include "wars/siege/AzitInfoWindow.h"

#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/StageRecords.h"
#include "wars/siege/AzitMember.h"

namespace crownlane {

AzitInfoWindow::AzitInfoWindow() : SiegeInfoWindow(kClanHideouts) {}

void AzitInfoWindow::OpenWindow(AzitTable& hideout) {
    m_pCurAZT = &hideout;
    OpenTarget(hideout.m_Index);
}

int AzitInfoWindow::LocalResultTarget() const { return Main::m_UserData->m_MyClanData.m_CurRegAttackAzitIndex; }

}  // namespace crownlane
