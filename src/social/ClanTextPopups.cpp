/*
 * Holds two popups that take a typed text, one to found a clan and one to change its notice. Both
 * work alike: the click reads the input and passes it through Sendable(), a REQ_ routine sends it,
 * and the RES_ method stores the server's answer in the player's data and closes the popup. On a
 * result that is not OK the popup stays open, so the player can change the text and try again.
 */
#include "social/ClanTextPopups.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "tables/data/ClanRules.h"

namespace crownlane {
namespace {

constexpr int kCreateInputId = 6301;
constexpr int kCreateId = 6302;
constexpr int kPriceId = 6304;
constexpr int kNoticeInputId = 5561;
constexpr int kEditId = 5562;
constexpr int kNoticeLabelId = 5550;
constexpr std::string_view kNameTaken = "4";

/// Whether a typed text may be sent: not empty, and free of the chat's bad words.
bool Sendable(const std::string& text) {
    // An empty text is turned down without a message, a forbidden word with one.
    if (text.empty()) return false;
    if (!CommonFuctions::isContainBadMent(text)) return true;
    ShowText(Text::ForbiddenWord);
    return false;
}

}  // namespace

void Clan_CreateClan_Window::InitGUI() {
    m_ClanNameInput = &Find<TextInput>(kCreateInputId);
    Bind(kCreateId, &Clan_CreateClan_Window::ClickCreateClanBtn);
    // The amount is only displayed; the request does not carry it.
    Find<Label>(kPriceId).SetText(Format("{0:N0}", kClanFoundingGold));
}

void Clan_CreateClan_Window::ClickCreateClanBtn() {
    const std::string name = m_ClanNameInput->Text();
    if (Sendable(name)) Start(REQ_createclan(name));
}

Routine Clan_CreateClan_Window::REQ_createclan(std::string name) {
    // The name is captured by copy, so the lambda does not depend on this function's parameter
    // staying alive.
    return Main::m_PHPServerLayer->Send("createclan", [name](RequestPacket& keys) {
        keys.Add("UserNickName", Main::m_UserData->m_UserInfo.m_NickName);
        keys.Add("ClanName", name);
        keys.Add("VerCheck12", "check");
    });
}

void Clan_CreateClan_Window::RES_createclan(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    // A taken name has its own result code and message. It is not an OK result, so the next line
    // returns and no clan is entered.
    if (reply.m_Result == kNameTaken) ShowText(Text::ClanNameTaken);
    if (!reply.IsOk()) return;
    UserData& data = *Main::m_UserData;
    Clan_MyClanInfo_Window& myClan = *Main::m_Clan_MyClanInfo_Window;
    reply.ForEachRow([&](const ReplyRow& row) {
        const int clanIndex = row.Int(0);
        const std::int64_t gold = row.Long(1);
        data.m_UserInfo.m_MyClanIndex = clanIndex;
        // Column 1 is the gold left after founding, so it replaces the old value and nothing is
        // subtracted here.
        data.m_GoldController.SetValue(gold);
        ShowText(Text::ClanCreated);
        CloseWindow();
        myClan.OpenWindow();
    });
    // The reply brings only the index and the gold, so the rest of the clan's data is requested
    // once the index is set. The routine is started on the clan window because this popup has
    // closed by now.
    if (data.m_UserInfo.m_MyClanIndex != kNoClan) myClan.Start(myClan.REQ_myclaninfo());
}

void ChangeClanNoticeWindow::InitGUI() {
    m_Input = &Find<TextInput>(kNoticeInputId);
    Bind(kEditId, &ChangeClanNoticeWindow::ClickEditBtn);
}

void ChangeClanNoticeWindow::ClickEditBtn() {
    const std::string notice = m_Input->Text();
    if (Sendable(notice)) Start(REQ_changeclannotice(notice));
}

Routine ChangeClanNoticeWindow::REQ_changeclannotice(std::string notice) {
    return Main::m_PHPServerLayer->Send("changeclannotice", [notice](RequestPacket& keys) {
        const UserData& data = *Main::m_UserData;
        keys.Add("ClanIndex", data.m_UserInfo.m_MyClanIndex);
        keys.Add("Message", notice);
        keys.Add("ClanSecurityCode", data.m_MyClanData.m_ClanSecurityCode);
    });
}

void ChangeClanNoticeWindow::RES_changeclannotice(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        ShowText(Text::ClanNoticeChanged);
        // The notice is taken from the reply, not from the input, so the stored text and the label
        // match what the server returned.
        Main::m_UserData->m_MyClanData.m_ClanNotice = row.Text(0);
        Find<Label>(kNoticeLabelId).SetText(row.Text(0));
        CloseWindow();
    });
}

}  // namespace crownlane
