#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Cipher.h"

namespace crownlane {

class RequestPacket;

/// The client's side of the cipher.
class AES256 {
public:
    /// Appends the login keys and enciphers with the game server's key, whichever server the request is for.
    static std::optional<std::string> GetEncryptString(RequestPacket& keys);
    /// The user id is not set until the first login.
    static void AddUserID(RequestPacket& keys, std::string_view key);

    static std::optional<std::string> AESEncrypt256(std::string_view text, const CipherKey& key) {
        return Encipher(text, key);
    }
    static std::optional<std::string> Decrypt256(std::string_view text, const CipherKey& key) {
        return Decipher(text, key);
    }
};

}  // namespace crownlane
