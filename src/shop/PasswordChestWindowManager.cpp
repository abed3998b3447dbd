/*
 * Sells the start of a chest game for a key. ChooseTries keeps the chosen number of tries,
 * ClickStart checks for a key and sends that number, and the reply fills the play window and opens
 * it in place of this one. While tries are left there, OpenWindow leads straight back to that
 * game, so a second one is not started from here.
 */
#include "shop/PasswordChestWindowManager.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "shop/PWChestPlayWindow.h"

namespace crownlane {

namespace {

constexpr int kKeysId = 4203;
constexpr int kPrizeId = 4209;
constexpr int kStartId = 4308;

/// The options as the window shows them; the server holds the same figures.
struct TryOption {
    int m_ButtonId;
    const char* m_Handler;
    int m_MaxTries;
    int m_Prize;
};

// The first row is the choice that InitGUI makes, so reordering the rows changes the default.
constexpr TryOption kTryOptions[] = {
    {4210, "ClickTry7", 6, 50'000},    {4211, "ClickTry6", 5, 100'000},    {4212, "ClickTry5", 4, 1'500'000},
    {4213, "ClickTry4", 3, 5'000'000}, {4214, "ClickTry3", 2, 10'000'000},
};

}  // namespace

void PasswordChestWindowManager::InitGUI() {
    m_LeftPasswordChestCntLabel = &Find<Label>(kKeysId);
    m_CurRewardRubyCntLabel = &Find<Label>(kPrizeId);
    for (const TryOption& option : kTryOptions) {
        // Each handler holds its own copy of the option, so a tap needs nothing from the loop.
        Handle(option.m_Handler, [this, option] { ChooseTries(option.m_MaxTries, option.m_Prize); });
    }
    Bind(kStartId, &PasswordChestWindowManager::ClickStart);
    // Sets the number of tries and the prize label together, so they agree before the player has
    // tapped an option: 6 tries for 50,000.
    ChooseTries(kTryOptions[0].m_MaxTries, kTryOptions[0].m_Prize);
}

void PasswordChestWindowManager::OpenWindow() {
    if (Main::m_PWChestPlayWindow->m_LeftTryCnt > 0) return Main::m_PWChestPlayWindow->OpenWindow();
    UpdateWindow();
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::PWCHAST);
}

void PasswordChestWindowManager::UpdateWindow() {
    m_LeftPasswordChestCntLabel->SetText(Format("{0}", Main::m_UserData->m_PasswordChestController.GetValue()));
}

// The prize is only displayed; the request carries the number of tries alone.
void PasswordChestWindowManager::ChooseTries(int maxTries, int prize) {
    m_CurMaxTryCnt = maxTries;
    m_CurRewardRubyCntLabel->SetText(Format("{0:N0}", prize));
}

void PasswordChestWindowManager::ClickStart() {
    // The key is checked but not deducted here. The balance changes when the reply brings the
    // server's count.
    if (!Main::m_UserData->m_PasswordChestController.isEnoughValue(1)) return ShowText(Text::NoChestKey);
    Start(REQ_StartPasswordChest());
}

Routine PasswordChestWindowManager::REQ_StartPasswordChest() {
    return Main::m_PHPServerLayer->Send("startpasswordchest", [this](RequestPacket& keys) {
        // The achievement is counted while the request is being filled in, before an answer is
        // known.
        Main::m_AchievementListWindow->AddAchievementCnt(kChestsStarted, 1);
        keys.Add("MaxTryCnt", m_CurMaxTryCnt);
    });
}

void PasswordChestWindowManager::RES_StartPasswordChest(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int keys = row.Int(1);
        const int left = row.Int(2);
        const int tries = row.Int(3);
        Main::m_UserData->m_PasswordChestController.SetValue(keys);
        PWChestPlayWindow& play = *Main::m_PWChestPlayWindow;
        // init must come before OpenWindow, which draws from the fields that init sets. Both
        // counts are taken from the reply, not from m_CurMaxTryCnt.
        play.init(left, tries, "");
        play.OpenWindow();
        CloseWindow();
    });
}

}  // namespace crownlane
