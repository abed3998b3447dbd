#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crownlane {

/// What client and server share to encipher their texts. Both parts are deployment settings: never log them.
struct CipherKey {
    static constexpr size_t kKeyLength = 32;
    static constexpr size_t kVectorLength = 16;

    std::string m_Key;
    std::string m_Vector;

    bool IsValid() const { return m_Key.size() == kKeyLength && m_Vector.size() == kVectorLength; }
};

/// AES-256-CBC with PKCS7 padding, as Base64. Nothing for a key that is not valid.
std::optional<std::string> Encipher(std::string_view text, const CipherKey& key);
/// White space in the Base64 text is ignored. Nothing for a text that was not made with this key.
std::optional<std::string> Decipher(std::string_view base64, const CipherKey& key);

/// Unguessable capitals and digits, without those that are easily mistaken for each other. Five bits a character.
std::string RandomSecret(size_t length);
/// SHA-256 in hexadecimal, for recognising a secret without keeping it.
std::string Fingerprint(std::string_view secret);

}  // namespace crownlane
