#include "protocol/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace crownlane {
namespace {

enum Direction { kDecipher = 0, kEncipher = 1 };

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<std::string> RunCipher(Direction direction, std::string_view input, const CipherKey& key) {
    if (!key.IsValid()) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key.m_Key), Bytes(key.m_Vector),
                          direction) &&
        EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view spaced) {
    std::string text(spaced);
    std::erase_if(text, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.empty() || text.size() % 4 != 0 || padding > 2) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
    if (length != static_cast<int>(bytes.size())) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

std::optional<std::string> Encipher(std::string_view text, const CipherKey& key) {
    const auto bytes = RunCipher(kEncipher, text, key);
    if (!bytes) return std::nullopt;
    return ToBase64(*bytes);
}

std::optional<std::string> Decipher(std::string_view base64, const CipherKey& key) {
    const auto bytes = FromBase64(base64);
    if (!bytes) return std::nullopt;
    return RunCipher(kDecipher, *bytes, key);
}

std::string RandomSecret(size_t length) {
    constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string secret(length, '\0');
    if (RAND_bytes(Bytes(secret), static_cast<int>(length)) != 1) throw std::runtime_error("No source of random bytes");
    for (char& c : secret) c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
    return secret;
}

std::string Fingerprint(std::string_view secret) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(secret), secret.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
    return text;
}

}  // namespace crownlane
