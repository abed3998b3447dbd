/*
 * Finds the status label and loads the "Title" layout under its holder node in InitGUI, which must
 * therefore run before SetLoadingText. Closing the window destroys that layout too, if it is still
 * there.
 */
#include "lobby/LobbyBGWindow.h"

#include "engine/layout/Layouts.h"
#include "engine/widgets/Label.h"

namespace crownlane {

namespace {

constexpr int kLoadingTextId = 1401;
constexpr int kTitleHolderId = 1403;

}  // namespace

void LobbyBGWindow::InitGUI() {
    m_LoginStateLabel = &Find<Label>(kLoadingTextId);
    LoadTitle();
}

void LobbyBGWindow::LoadTitle() { m_pTitleObj = &LoadLayout("Title", FindNode(kTitleHolderId)); }

void LobbyBGWindow::CloseWindow() {
    Window::CloseWindow();
    if (m_pTitleObj) m_pTitleObj->Destroy();
}

void LobbyBGWindow::SetLoadingText(std::string_view text) { m_LoginStateLabel->SetText(text); }

}  // namespace crownlane
