#pragma once

#include <httplib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Settings.h"
#include "protocol/Cipher.h"
#include "protocol/LoginReply.h"
#include "protocol/ReplyPacket.h"

namespace crownlane::server {

/// The least that speaks the protocol to the first world of a server that runs apart.
class Client {
public:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    explicit Client(const Settings& settings);

    httplib::Result Post(const std::string& data, const std::string& path = "/world1") {
        return m_Http.Post(path, httplib::Params{{"data", data}});
    }

    /// Nothing when no reply came, or none that could be read. The path names another address, such as "/five-win".
    std::optional<ReplyPacket> Send(const char* command, const Keys& keys, const std::string& path = "/world1");
    std::optional<ReplyPacket> Send(const char* command, const char* key, const std::string& value) {
        return Send(command, Keys{{key, value}});
    }

    const LoginReply& Login() { return m_Login = LoginReply::Read(Send("login", "GoogleID", "tester").value().Row()); }

    CipherKey m_Key;

private:
    httplib::Client m_Http;
    LoginReply m_Login;
};

}  // namespace crownlane::server
