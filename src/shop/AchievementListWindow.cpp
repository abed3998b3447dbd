#include "shop/AchievementListWindow.h"

#include "base/Numbers.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/TableStateString.h"

namespace crownlane {

void AchievementListWindow::AddAchievementCnt(int achievementType, int count) {
    AchievementTable* achievement = Main::m_GameTableManager->Find_ACV_Table(achievementType);
    if (achievement) achievement->m_CurCnt = ToInt(static_cast<double>(achievement->m_CurCnt) + count);
}

void AchievementListWindow::LoadDBAchievementState(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_ACV, &AchievementTable::m_CurCnt, state);
}

void AchievementListWindow::LoadDBAchievementGetRewardState(std::string_view state) {
    ApplyTableStateString(Main::m_GameTableManager->m_ACV, &AchievementTable::m_CurGetRewardCnt, state);
}

std::string AchievementListWindow::CreateAchievementString() const {
    const Table<AchievementTable>& table = Main::m_GameTableManager->m_ACV;
    std::vector<int> counts;
    for (int i = 0; i < table.SlotCount(); ++i) counts.push_back(table.At(i) ? table.At(i)->m_CurCnt : 0);
    return WireText(counts);
}

void AchievementListWindow::UpdateNoticeOnly() {
    std::int64_t due = 0;
    for (const AchievementTable& achievement : Main::m_GameTableManager->m_ACV) {
        if (achievement.NeedCnts <= 0) continue;
        const std::int64_t earned = achievement.m_CurCnt / achievement.NeedCnts;
        due += std::max<std::int64_t>(0, earned - achievement.m_CurGetRewardCnt);
    }
    m_LobbyNoticeCnt = static_cast<int>(std::min<std::int64_t>(due, std::numeric_limits<int>::max()));
}

Routine AchievementListWindow::REQ_summitAchive() {
    return Main::m_PHPServerLayer->Send(
        "summitAchive", [this](RequestPacket& keys) { keys.Add("NewAchievementState", CreateAchievementString()); });
}

void AchievementListWindow::RES_summitAchive(const ReplyPacket& reply) { Refused(reply); }

}  // namespace crownlane
