/*
 * Lets the player pick a language and confirm it, while a routine waits for that confirmation.
 */
#include "net/SelectLanguage.h"

#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/gui/UI_IDManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"

namespace crownlane {

namespace {

/// The others follow in the order of the languages.
constexpr int kKoreanButtonId = 8101;
// The position is the language index, in the same order as the pictures in
// `IntroTextChangeLanguage`.
constexpr std::array kLanguageHandlers{"ClickKor", "ClickEng", "ClickJap"};
constexpr float kPollSeconds = 0.1f;

}  // namespace

void SelectLanguage::InitGUI() {
    for (int language = 0; language < std::ssize(kLanguageHandlers); ++language) {
        // The choice takes effect on the press itself; OK only confirms it.
        Handle(kLanguageHandlers[language], [language] { Main::m_UserData->m_SelectedLanguageIndex = language; });
    }
    Handle("ClickOK", [this] { ClickOK(); });
}

void SelectLanguage::OpenWindow() {
    // Language 1 selects button 8102, so the ids must stay consecutive.
    Find<Toggle>(kKoreanButtonId + Main::m_UserData->m_SelectedLanguageIndex).SetOn(true);
    Window::OpenWindow();
}

void SelectLanguage::ClickOK() {
    m_isOK = true;
    CloseWindow();
    // The server is told only when the options window is showing; otherwise the choice stays
    // local.
    if (Main::m_OptionWindow->m_isVisible) Start(Main::m_PHPServerLayer->co_REQ_ChangeLanguage());
}

void SelectLanguage::RES_ChangeLanguage(const ReplyPacket& reply) { Refused(reply, {}, kFailWord); }

Routine SelectLanguage::courtnSelectLanguage() {
    while (!m_isOK) co_await Seconds(kPollSeconds);
    co_await NextFrame();
}

}  // namespace crownlane
