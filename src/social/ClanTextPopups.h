#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

class TextInput;
struct ReplyPacket;

/// Takes a clan name and founds the clan. The price is the server's to charge.
class Clan_CreateClan_Window : public Window {
public:
    Clan_CreateClan_Window() : Window("Clan_CreateClan_Window") {}

    void InitGUI() override;
    /// An empty name sends nothing; one with a bad word is refused here.
    void ClickCreateClanBtn();

    Routine REQ_createclan(std::string name);
    void RES_createclan(const ReplyPacket& reply);

private:
    TextInput* m_ClanNameInput = nullptr;
};

/// Takes a new notice for the clan, from its master or co-master.
class ChangeClanNoticeWindow : public Window {
public:
    ChangeClanNoticeWindow() : Window("ChangeClanNoticeWindow") {}

    void InitGUI() override;
    void ClickEditBtn();

    Routine REQ_changeclannotice(std::string notice);
    void RES_changeclannotice(const ReplyPacket& reply);

private:
    TextInput* m_Input = nullptr;
};

}  // namespace crownlane
