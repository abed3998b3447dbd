/*
 * Adds the user id and the login key to a request and enciphers its JSON text. The packet is
 * changed in place, so the caller's copy holds the login keys afterwards.
 */
#include "net/AES256.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

std::optional<std::string> AES256::GetEncryptString(RequestPacket& keys) {
    AddUserID(keys, RequestKey::kLoginUserID);
    keys.Add(RequestKey::kLoginKey, Main::m_UserData->iLoginKey);
    return AESEncrypt256(keys.ToJson(), Main::m_PHPServerLayer->tempkey);
}

void AES256::AddUserID(RequestPacket& keys, std::string_view key) {
    const std::string& userID = Main::m_UserData->m_UserInfo.m_ID;
    userID.empty() ? keys.AddUnset(key) : keys.Add(key, userID);
}

}  // namespace crownlane
