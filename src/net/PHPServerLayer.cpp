/*
 * Builds the requests to the game server that no single window owns, and sorts the records of
 * other players into their lists. Each request names a command and passes a function that adds its
 * own keys; `ServerConnection::Send` does the waiting, encryption and posting. That function runs
 * only when the connection is free, so it captures arguments by value and reads `Main` at that
 * later time.
 */
#include "net/PHPServerLayer.h"

#include "base/Numbers.h"
#include "frame/Main.h"
#include "net/LoginWindow.h"

namespace crownlane {

Routine PHPServerLayer::REQ_Login() {
    const auto fillKeys = [](RequestPacket& keys) {
        const LoginWindow& login = *Main::m_LoginWindow;
        keys.Add("GoogleID", login.m_GoogleID)
            .Add("GoogleUserNickName", login.m_GoogleUserNickName)
            .Add("UserNickName", login.m_NickName);
    };
    // The user id is left out because it first arrives with the reply to this very request. The
    // reply stays unread until the caller asks for it.
    return Send("login", fillKeys, {.m_Unparsed = true, .m_WithoutUserID = true});
}

Routine PHPServerLayer::REQ_CreateNickName(std::string nickName, std::string recomCode) {
    return Send("createnickname",
                [=](RequestPacket& keys) { keys.Add("NickName", nickName).Add("RecomCode", recomCode); });
}

Routine PHPServerLayer::REQ_ChangeLanguage() {
    return Send("changelanguage", [](RequestPacket& keys) {
        keys.Add("SelectedLanguageIndex", Main::m_UserData->m_SelectedLanguageIndex);
    });
}

Routine PHPServerLayer::co_REQ_ChangeLanguage() { return REQ_ChangeLanguage(); }

// Purchases share one key, `productId`, and differ in command and in what happens when the
// connection is busy. By default they wait their turn.
Routine PHPServerLayer::Buy(std::string command, std::string purchaseCode, SendOptions options) {
    return Send(
        std::move(command), [=](RequestPacket& keys) { keys.Add("productId", purchaseCode); }, options);
}

Routine PHPServerLayer::REQ_BuyGold(std::string purchaseCode) { return Buy("buygold", purchaseCode); }
Routine PHPServerLayer::REQ_BuyPotion(std::string purchaseCode) { return Buy("buypotion", purchaseCode); }
Routine PHPServerLayer::REQ_BuyTicket(std::string purchaseCode) { return Buy("buyticket", purchaseCode); }

Routine PHPServerLayer::REQ_SummonStone(std::string purchaseCode) {
    // A press during another request is dropped, not queued, so repeated presses do not pile up as
    // further purchases.
    return Buy("buysummonstone", purchaseCode, kDropWhenBusy);
}

Routine PHPServerLayer::REQ_buymitbox(std::string purchaseCode) {
    return Buy("buymitbox", purchaseCode, kDropWhenBusy);
}

Routine PHPServerLayer::REQ_Score() { return Send("score"); }

Routine PHPServerLayer::REQ_ExChangeCoupon(int exchangeCnt) {
    // No handler runs by itself here: the caller must call `ParseDownloadData`.
    return Send("exchangecoupon", [=](RequestPacket& keys) { keys.Add("ChangeCnt", exchangeCnt); },
                {.m_Unparsed = true});
}

Routine PHPServerLayer::REQ_OtherUserInfo(std::string userID, FriendType type) {
    return Send("otheruserinfo", [=](RequestPacket& keys) {
        keys.Add("OtherUserIDArray", userID)
            .Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex)
            .Add("FriendType", type);
    });
}

void PHPServerLayer::RES_OtherUserInfo(const ReplyPacket& reply) {
    constexpr size_t kKindField = 22;
    if (!reply.IsOk()) return;
    // Used when the reply has no rows, so an empty answer redraws the friend list.
    int kind = static_cast<int>(FriendType::Friend);
    reply.ForEachRow([this, &kind](const ReplyRow& row) {
        auto player = std::make_shared<const FriendData>(FriendData::FromOtherUserInfoRow(row));
        kind = row.Int(kKindField);
        // The kind comes from the server and is used as an array index, so a value outside 0 to 3
        // drops the row.
        if (InRange(kind, m_OtherUserLists)) m_OtherUserLists[kind].m_Add(std::move(player));
    });
    // Redraws once after the loop, for the kind of the last row, instead of once for each record.
    if (InRange(kind, m_OtherUserLists)) m_OtherUserLists[kind].m_Redraw();
}

}  // namespace crownlane
