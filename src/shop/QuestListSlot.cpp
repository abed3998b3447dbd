/*
 * Shows one daily quest in a pooled row and lets the player claim its reward. QuestWindow hands
 * over a table record through SetData, which keeps a pointer to it and redraws the labels, icons
 * and button from its fields. A tap on the claim button reads the same record again and either
 * explains a refusal or starts the claim through QuestWindow.
 */
#include "shop/QuestListSlot.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "shop/QuestWindow.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

// Indexed by m_iRewardType: 0 is the coin, 1 the ruby and 2 the enchant stone. The order must
// therefore follow the reward types of the table.
constexpr const char* kRewardIcons[] = {"loby_icon_coin", "loby_icon_ruby", "loby_icon_EnchantStone"};

}  // namespace

void QuestListSlot::Awake() {
    Node& row = GetNode();
    m_QuestTypeSprite = &FindPart<Sprite>(row, "Icon");
    m_TitleLabel = &FindPart<Label>(row, "Title");
    m_RewardTypeSprite = &FindPart<Sprite>(row, "Reward/Icon");
    m_RewardCntLabel = &FindPart<Label>(row, "Reward/Amount");
    m_ClaimBtn = &FindPart<Button>(row, "Claim");
    m_QuestStateLabel = &FindPart<Label>(row, "Claim/Caption");
    // This node may be absent from a row's layout: UpdateWindow tests the pointer before it uses
    // it.
    m_CompleteMaskObj = row.Find("Done");
    Handle("ClickGetRewardBtn", [this] { ClickGetRewardBtn(); });
}

void QuestListSlot::SetData(DayQuestTable& quest) {
    // The row keeps the address, not a copy, so the record has to outlive the row's use of it. A
    // later tap thus sees the record's present state.
    m_pDQT = &quest;
    UpdateWindow();
}

void QuestListSlot::UpdateWindow() {
    const DayQuestTable& quest = *m_pDQT;
    // Progress is capped at the goal for display: a state of 7 with a goal of 5 reads 5/5. The
    // record itself keeps the 7.
    m_TitleLabel->SetText(Format("{0} ([22ff22]{1}[-]/{2})",
                                 quest.m_QuestName[Main::m_UserData->m_SelectedLanguageIndex],
                                 std::min(quest.m_CurState, quest.m_iRequestCnt), quest.m_iRequestCnt));
    m_QuestTypeSprite->SetSprite(quest.m_iIconImageFileName);
    // Another kind of reward leaves the icon as it was.
    if (quest.m_iRewardType >= 0 && quest.m_iRewardType < std::ssize(kRewardIcons)) {
        m_RewardTypeSprite->SetSprite(kRewardIcons[quest.m_iRewardType]);
    }
    m_RewardCntLabel->SetText(Format("{0:N0}", quest.m_iRewardCnt));
    const bool claimed = quest.m_CurGetState != 0;
    if (m_CompleteMaskObj) m_CompleteMaskObj->SetActive(claimed);
    // The claim is tested before the progress, since a claimed quest normally meets its goal too
    // and would otherwise still read as claimable.
    const int state = claimed                                   ? Text::QuestDone
                      : quest.m_CurState >= quest.m_iRequestCnt ? Text::QuestClaimable
                                                                : Text::InProgress;
    m_QuestStateLabel->SetText(ErrorList::GetErrorText(state));
    // Every state can be tapped; only a claimable quest looks ready.
    m_ClaimBtn->SetBackground(state == Text::QuestClaimable ? "button_confirm" : "button_secondary");
}

void QuestListSlot::ClickGetRewardBtn() {
    // A row that has not been given a quest ignores the tap. The two refusals below follow the
    // same order as the caption in UpdateWindow, so text and answer agree.
    if (!m_pDQT) return;
    if (m_pDQT->m_CurGetState != 0) return ShowText(Text::AlreadyClaimed);
    if (m_pDQT->m_CurState < m_pDQT->m_iRequestCnt) return ShowText(Text::QuestNotComplete);
    Start(Main::m_QuestWindow->REQ_GetQuestReward(*m_pDQT));
}

}  // namespace crownlane
