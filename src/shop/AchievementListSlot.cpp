/*
 * Draws one achievement record as a row and passes a press on its button to the list window.
 * SetData keeps a pointer to the record, and UpdateWindow reads the record through it, so a
 * changed count shows after the next UpdateWindow. The row sends nothing itself:
 * AchievementListWindow makes the claim and redraws the row from the reply.
 */
#include "shop/AchievementListSlot.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "shop/AchievementListWindow.h"
#include "tables/data/AchievementRules.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

// The highest number that fits the seven digits of the row's name.
constexpr int kSortBase = 9'999'999;

}  // namespace

void AchievementListSlot::Awake() {
    Node& row = GetNode();
    m_AchievementNameLabel = &FindPart<Label>(row, "Name");
    m_CurProgressGauge = &FindPart<Gauge>(row, "Gauge");
    m_ProgressTextLabel = &FindPart<Label>(row, "Gauge/Progress");
    m_AchievementExpLabel = &FindPart<Label>(row, "Total");
    m_RewardRubyCntLabel = &FindPart<Label>(row, "Reward/Amount");
    m_RewardBtn = &FindPart<Button>(row, "Claim");
    m_RewardBtnLabel = &FindPart<Label>(row, "Claim/Caption");
    Handle("ClickRewardBtn", [this] { ClickRewardBtn(); });
}

void AchievementListSlot::SetData(AchievementTable& record) {
    m_pACV = &record;
    UpdateWindow();
}

int AchievementListSlot::UpdateWindow() {
    if (!m_pACV) return 0;
    const AchievementTable& record = *m_pACV;
    const int steps = ClaimableSteps(record.m_CurCnt, record.m_CurGetRewardCnt, record.NeedCnts);
    // A record without steps is never claimable, and its gauge stays empty.
    const int progress = record.NeedCnts > 0 ? record.m_CurCnt % record.NeedCnts : 0;
    // With m_CurCnt 25 and NeedCnts 10 the progress is 5 and the gauge 0.5, whether or not the
    // first two steps were claimed.
    const float gauge = record.NeedCnts > 0 ? static_cast<float>(progress) / static_cast<float>(record.NeedCnts) : 0.f;
    m_AchievementNameLabel->SetText(
        Format("{0}. {1}", record.index, record.AchievementTitle[Main::m_UserData->m_SelectedLanguageIndex]));
    m_CurProgressGauge->SetValue(gauge);
    m_ProgressTextLabel->SetText(Format("{0}/{1}", progress, record.NeedCnts));
    m_AchievementExpLabel->SetText(Format("{0:N0}", record.m_CurCnt));
    m_RewardRubyCntLabel->SetText(Format("{0:N0}", record.RewardGoldCnts));
    // The grid orders by name: more steps to claim first, then further into the step, then higher indexes.
    const int key = kSortBase - 1000 * std::min(steps, 9'999) - static_cast<int>(gauge * 100) - record.index;
    // With 2 steps, a gauge of 0.5 and index 7 the key is 9999999 - 2000 - 50 - 7 = 9997942.
    // Leading zeros make the order of the text that of the numbers, and the floor at 0 keeps a
    // minus sign out.
    GetNode().SetName(Format("{0:0000000}", std::max(key, 0)));
    m_RewardBtn->SetEnabled(steps >= 1);
    m_RewardBtnLabel->SetText(steps >= 1 ? FormatText(Text::ClaimSteps, steps)
                                         : ErrorList::GetErrorText(Text::NothingToClaim));
    CommonFuctions::ActiveSubBtnState(*m_RewardBtn);
    return steps;
}

void AchievementListSlot::ClickRewardBtn() { Main::m_AchievementListWindow->ClickRewardBtn(*this); }

}  // namespace crownlane
