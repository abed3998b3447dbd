#include "frame/Window.h"

#include "engine/widgets/Panel.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/gui/BlurPanelManager.h"
#include "frame/gui/UI_MyPanelManager.h"

namespace crownlane {

Window::Window(std::string layout) : GuiComponent(std::move(layout)) {
    Handle("OpenWindow", [this] { OpenWindow(); });
    Handle("CloseWindow", [this] { CloseWindow(); });
}

void Window::Awake() {
    GuiComponent::Awake();
    m_MainPanel->SetActive(false);
}

void Window::OpenWindow() {
    m_isVisible = true;
    // The earlier texts of the screen that a full-screen window covers speak of what is no longer seen, and would
    // stand over its controls. Those of the step that opens it are kept.
    const Panel* panel = m_MainPanel->Get<Panel>();
    if (panel && panel->IsOpaque() && Main::m_RewardTextManager) Main::m_RewardTextManager->ClearEarlier();
    if (auto* animated = m_MainPanel->Get<UI_MyPanelManager>()) return animated->BringIn();
    if (!m_NoAddBlur) Main::m_BlurPanelManager->AddBlurPanel(*m_MainPanel);
    m_MainPanel->SetActive(true);
}

void Window::CloseWindow() {
    m_isVisible = false;
    if (auto* animated = m_MainPanel->Get<UI_MyPanelManager>()) return animated->Dismiss();
    Main::m_BlurPanelManager->RemoveBlurPanel(*m_MainPanel);
    m_MainPanel->SetActive(false);
}

}  // namespace crownlane
