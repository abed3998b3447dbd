#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "protocol/Cipher.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"

namespace crownlane {

class LoadingPanel;

/// How a request departs from the usual cycle.
struct SendOptions {
    /// Not sent at all when the connection is busy.
    bool m_DropWhenBusy = false;
    /// Without the loading panel.
    bool m_Silent = false;
    /// The reply is given up after ten seconds of game time.
    bool m_TimeOut = false;
    /// The reply goes to no handler unless the caller calls `ParseDownloadData`.
    bool m_Unparsed = false;
    bool m_WithoutUserID = false;
};

inline constexpr SendOptions kDropWhenBusy{.m_DropWhenBusy = true};
inline constexpr SendOptions kSilent{.m_Silent = true};
inline constexpr SendOptions kTimeOut{.m_TimeOut = true};

/// The way to one server: it lets one request through at a time, and hands each reply to the handler of its command.
class ServerConnection : public Component {
public:
    using FillKeys = std::function<void(RequestPacket& keys)>;
    using Handler = std::function<void(const ReplyPacket& reply)>;

    explicit ServerConnection(LoadingPanel& loadingPanel) : m_LoadingPanel(loadingPanel) {}

    /// Waits until the connection is free, only then calls `fillKeys`, posts, and ends when the reply is handled.
    /// Once started it lives on when its waiter is stopped. `onLost` runs when the transfer fails or times out.
    /// Return it from a plain function: a capturing lambda must not stand inside a `co_await` expression.
    Routine Send(std::string command, FillKeys fillKeys = {}, SendOptions options = {},
                 std::function<void()> onLost = {});

    /// Names the handler of a command's replies. It may throw `BadReply`, which is logged.
    void On(std::string command, Handler handler);
    template <class Owner, class Method>
    void On(std::string command, Owner& owner, Method handler) {
        On(std::move(command), [&owner, handler](const ReplyPacket& reply) { (owner.*handler)(reply); });
    }

    /// The commands whose replies have a handler, in the order of their names.
    std::vector<std::string> HandledCommands() const;

    /// Dispatches the reply of the last transfer. Gives its result code, the empty text after a special reply, and "0"
    /// for a reply that cannot be read or has no handler.
    std::string ParseDownloadData();

    void SentPacket();
    void ReceivePacket();
    bool isSending() const { return m_isSending; }

    std::string url;
    /// Deciphers this connection's replies.
    CipherKey tempkey;
    std::shared_ptr<const Transfer> www;
    bool m_isSending = false;

private:
    Routine RunCycle(std::string command, FillKeys fillKeys, SendOptions options, std::function<void()> onLost);
    bool Post(const std::string& command, const FillKeys& fillKeys, SendOptions options);
    std::string Dispatch(const Transfer& transfer);

    LoadingPanel& m_LoadingPanel;
    std::map<std::string, Handler> m_Handlers;
};

/// The server of the cross-server clan battle.
class PHPServerBattle final : public ServerConnection {
public:
    using ServerConnection::ServerConnection;
};

/// The server of the 5-win board battle and the cross-server chat.
class PHPServer5WinBattle final : public ServerConnection {
public:
    using ServerConnection::ServerConnection;
};

}  // namespace crownlane
