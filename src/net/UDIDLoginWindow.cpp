/*
 * Signs a player in with an id typed by hand. Opening the window refills the input from the file
 * that the last confirmation wrote; confirming stores the text, hands the id to the login window
 * and opens that. `InitGUI` has to run first, since the other methods use the widgets it finds.
 */
#include "net/UDIDLoginWindow.h"

#include "base/Parse.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "frame/FileIO.h"
#include "frame/Main.h"
#include "frame/gui/UI_IDManager.h"
#include "net/LoginWindow.h"

namespace crownlane {

namespace {

constexpr int kInputId = 8261;
constexpr int kDeviceLabelId = 8266;
constexpr const char* kTypedIdFile = "UDID";

}  // namespace

void UDIDLoginWindow::InitGUI() {
    m_NameInput = &Find<TextInput>(kInputId);
    m_CurDeviceUDIDLabel = &Find<Label>(kDeviceLabelId);
    Handle("ClickOK", [this] { ClickOK(); });
}

void UDIDLoginWindow::OpenWindow() {
    if (const auto typed = Main::m_FileIO->readStringFromFile(kTypedIdFile)) m_NameInput->SetText(Trim(*typed));
    m_CurDeviceUDIDLabel->SetText(Format("UDID : {0}", GetPorts().m_Device.UniqueId()));
    Window::OpenWindow();
}

void UDIDLoginWindow::ClickOK() {
    const std::string typed = m_NameInput->Text();
    // Blank input changes neither the stored id nor the login window.
    if (Trim(typed).empty()) return;
    // Stored as typed; `OpenWindow` trims it when reading.
    Main::m_FileIO->writeStringToFile(typed, kTypedIdFile, FileAccess::OwnerOnly);
    Main::m_LoginWindow->m_GoogleID = Trim(typed);
    Main::m_LoginWindow->OpenWindow(true);
}

}  // namespace crownlane
