/*
 * Speaks the protocol to a server over HTTP: a command's fields become enciphered JSON in one
 * post, and the reply's body comes back deciphered and parsed.
 */
#include "tests/support/WireClient.h"

#include "protocol/RequestPacket.h"

namespace crownlane::server {

// Cuts the address at its last slash, since Post brings a path of its own.
Client::Client(const Settings& settings)
    : m_Key{settings.m_GameKey, settings.m_Vector},
      m_Http(settings.m_GameServers[0].substr(0, settings.m_GameServers[0].rfind('/'))) {}

std::optional<ReplyPacket> Client::Send(const char* command, const Keys& keys, const std::string& path) {
    RequestPacket request;
    request.Add("select", command);
    for (const auto& [key, value] : keys) request.Add(key, value);
    request.Add("UserIDLoginKey", m_Login.m_UserID).Add("LoginKey", m_Login.m_LoginKey);
    const httplib::Result response = Post(*Encipher(request.ToJson(), m_Key), path);
    const auto text = response ? Decipher(response->body, m_Key) : std::nullopt;
    return text ? ReplyPacket::Parse(*text) : std::nullopt;
}

}  // namespace crownlane::server
