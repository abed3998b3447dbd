#pragma once

#include "frame/Window.h"

namespace crownlane {

struct ReplyPacket;

/// Sets the language of the table texts for this run. Storing the choice is the options window's job.
class SelectLanguage : public Window {
public:
    SelectLanguage() : Window("SelectLanguage") {}

    void InitGUI() override;
    void OpenWindow() override;
    void ClickOK();
    void RES_ChangeLanguage(const ReplyPacket& reply);
    /// Ends a frame after the choice was confirmed.
    Routine courtnSelectLanguage();

    bool m_isOK = false;
};

}  // namespace crownlane
