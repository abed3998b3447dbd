/*
 * Shows one message box at a time and runs the action that belongs to its kind when the player
 * agrees. Add_Message queues a box, and Update opens the front one when none is up. A click on Yes
 * or OK runs the action and then closes the box just as No does, which clears isShow and lets
 * Update open the next.
 */
#include "frame/MessageBoxManager.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "tables/data/RubyPrices.h"

namespace crownlane {
namespace {

using enum GameMessageType;

constexpr int kYesId = 1301;
constexpr int kNoId = 1302;
constexpr int kOkId = 1303;
constexpr int kTextId = 1304;

// The rubies that the player must have before the action runs; 0 means that there is no check.
// Nothing is deducted here.
int RubyPriceOf(GameMessageType type) {
    switch (type) {
        case LogBridgeAttackCntReset:
        case PvPAttackReset: return kAttackResetPrice;
        case ResetRaid:
        case EliteDungeonReset:
        case AddGuildBossTryCnt: return kExtraTryPrice;
        case RemoveSpecialWeapon: return kRemoveSpecialWeaponPrice;
        default: return 0;
    }
}

}  // namespace

MessageBoxManager::MessageBoxManager() : Window("MessageBox") {}

void MessageBoxManager::InitGUI() {
    m_Exp = &Find<Label>(kTextId);
    m_YesBtn = &FindNode(kYesId);
    m_NoBtn = &FindNode(kNoId);
    m_OKBtn = &FindNode(kOkId);
    Bind(kYesId, &MessageBoxManager::ClickYes);
    // OK shares the handler of Yes, so a box with a single button runs its action too.
    Bind(kOkId, &MessageBoxManager::ClickYes);
    Bind(kNoId, &MessageBoxManager::ClickNo);

    Device& device = GetPorts().m_Device;
    const auto quit = [&device] {
        LogDebug("application end");
        device.Quit();
    };
    OnYes(ExitGame, quit);
    OnYes(ExitApp, quit);
    OnYes(UpdateApp, [&device] {
        device.OpenAddress(Main::m_Settings->m_StorePage);
        device.Quit();
    });
    OnYes(GoFaceBook, [&device] { device.OpenAddress(Main::m_Settings->m_SocialPage); });
}

void MessageBoxManager::OnYes(GameMessageType type, std::function<void()> action) {
    // There is one action per kind, so a second call replaces the first. A kind without an action
    // just closes its box.
    m_Actions[static_cast<size_t>(type)] = std::move(action);
}

void MessageBoxManager::Add_Message(GameMessageType type, std::string text) {
    if (type == NorMessage) return ShowText(text);
    m_YesNoWindows.push_back({type, std::move(text)});
}

void MessageBoxManager::MsgAddExitGame() { Add_Message(ExitGame, ErrorList::GetErrorText(Text::AskExitGame)); }

void MessageBoxManager::Update() {
    // Later boxes wait while one is up, and then open in the order in which they were added.
    if (isShow || m_YesNoWindows.empty()) return;
    m_CurWindowInfo = std::move(m_YesNoWindows.front());
    m_YesNoWindows.pop_front();
    isShow = true;
    OpenWindow();
    m_Exp->SetText(m_CurWindowInfo.exp);
    // ExitApp and UpdateApp leave the player no choice, so they show OK in place of Yes and No.
    const bool hasChoice = m_CurWindowInfo.WindowType != ExitApp && m_CurWindowInfo.WindowType != UpdateApp;
    m_YesBtn->SetActive(hasChoice);
    m_NoBtn->SetActive(hasChoice);
    m_OKBtn->SetActive(!hasChoice);
}

void MessageBoxManager::ProcessMessage(GameMessageType type) {
    const int price = RubyPriceOf(type);
    // The price is tested first, so kinds without one work even while m_UserData is null.
    if (price > 0 && !Main::m_UserData->m_JewelController.isEnoughValue(price)) return ShowText(Text::NotEnoughRubies);
    if (const auto& action = m_Actions[static_cast<size_t>(type)]) action();
}

void MessageBoxManager::ClickYes() {
    // Runs before the box closes. A box that the action adds is only queued, and opens in a later
    // Update.
    ProcessMessage(m_CurWindowInfo.WindowType);
    ClickNo();
}

void MessageBoxManager::ClickNo() {
    isShow = false;
    CloseWindow();
}

}  // namespace crownlane
