#pragma once

#include <array>

#include "net/FriendData.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"

namespace crownlane {

struct LoginReply;

/// The connection to the game server, with the requests that belong to no window.
class PHPServerLayer final : public ServerConnection {
public:
    /// Where the rows of one `FriendType` go, and what redraws their windows.
    struct OtherUserList {
        std::function<void(FriendPtr)> m_Add = [](const FriendPtr&) {};
        std::function<void()> m_Redraw = [] {};
    };

    using ServerConnection::ServerConnection;

    /// Its caller reads the reply with `ParseDownloadData`.
    Routine REQ_Login();
    void RES_Login(const ReplyPacket& reply);
    /// Lets a feature take its own fields of a sound login reply. Only the start-up tables are loaded by then.
    void OnLogin(std::function<void(const LoginReply&)> listener) { m_LoginListeners.push_back(std::move(listener)); }
    /// `dest` becomes `length` entries from a "," list; -1 where the list is silent.
    static void LoadVer2Deck(std::vector<int>& dest, std::string_view source, int length);

    Routine REQ_CreateNickName(std::string nickName, std::string recomCode);
    Routine REQ_ChangeLanguage();
    Routine co_REQ_ChangeLanguage();

    /// Defined with the battle, whose records it reports.
    Routine REQ_StageClear();
    Routine REQ_BuyGold(std::string purchaseCode);
    Routine REQ_BuyPotion(std::string purchaseCode);
    Routine REQ_BuyTicket(std::string purchaseCode);
    Routine REQ_SummonStone(std::string purchaseCode);
    Routine REQ_buymitbox(std::string purchaseCode);
    Routine REQ_Score();
    Routine REQ_ExChangeCoupon(int exchangeCnt);

    /// The empty id asks for all of that kind.
    Routine REQ_OtherUserInfo(std::string userID, FriendType type);
    void RES_OtherUserInfo(const ReplyPacket& reply);
    OtherUserList& OtherUsers(FriendType type) { return m_OtherUserLists[static_cast<size_t>(type)]; }

private:
    Routine Buy(std::string command, std::string purchaseCode, SendOptions options = {});

    std::vector<std::function<void(const LoginReply&)>> m_LoginListeners;
    std::array<OtherUserList, 4> m_OtherUserLists;
};

}  // namespace crownlane
