/*
 * Carries requests to one server, one at a time, and hands each reply to the handler of its
 * command. `Send` starts a cycle that waits until the connection is free, posts the encrypted
 * keys, waits for the transfer and then dispatches the reply. `m_isSending` is the lock between
 * cycles, and `www` holds the latest transfer. A request marked unparsed stops before the
 * dispatch, and its caller finishes the job with `ParseDownloadData`.
 */
#include "net/ServerConnection.h"

#include "base/Log.h"
#include "engine/ports/Http.h"
#include "engine/ports/Ports.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "net/AES256.h"
#include "net/LoadingPanel.h"
#include "net/UserData.h"

namespace crownlane {
namespace {

constexpr float kBusyPollSeconds = 0.1f;
constexpr float kTimeOutSeconds = 10;

/// Acts on what a server may send in place of any answer, and tells whether the reply was such a one.
bool HandleSpecialReply(const ReplyPacket& reply) {
    // Queues a message of the kind that ends the game. An "error" reply only shows its text and
    // lets play go on.
    const auto endTheGame = [](std::string text) {
        Main::m_MessageBoxManager->Add_Message(GameMessageType::ExitApp, std::move(text));
    };
    if (reply.m_Command == "error") {
        ShowText(reply.m_Payload);
    } else if (reply.m_Command == "banuser") {
        endTheGame(ErrorList::GetErrorText(Text::BannedTenMinutes) + reply.m_Payload);
    } else if (reply.m_Command == "hackbantime") {
        endTheGame(ErrorList::GetErrorText(Text::AccountSuspended));
    } else if (reply.m_Command == "keyerror") {
        endTheGame(ErrorList::GetErrorText(Text::LoginExpired));
    } else {
        return false;
    }
    return true;
}

}  // namespace

Routine ServerConnection::Send(std::string command, FillKeys fillKeys, SendOptions options,
                               std::function<void()> onLost) {
    const RoutineHandle cycle = Start(RunCycle(std::move(command), std::move(fillKeys), options, std::move(onLost)));
    co_await cycle;
}

Routine ServerConnection::RunCycle(std::string command, FillKeys fillKeys, SendOptions options,
                                   std::function<void()> onLost) {
    if (m_isSending && options.m_DropWhenBusy) co_return;
    while (m_isSending) co_await Seconds(kBusyPollSeconds);
    // Nothing suspends between the end of the wait and the moment `Post` sets `m_isSending`, so of
    // two waiting cycles only one gets through and the other goes on polling.
    if (!Post(command, fillKeys, options)) co_return;

    // Keeps this cycle's own transfer, since `www` may point to a newer one by the time the wait
    // ends.
    const std::shared_ptr<const Transfer> transfer = www;
    bool late = false;
    for (float waited = 0; !transfer->m_Done && !late;) {
        co_await NextFrame();
        waited += DeltaTime();
        // Only a request with `m_TimeOut` gives up after ten seconds; the others wait until the
        // transfer reports that it is done.
        late = options.m_TimeOut && waited >= kTimeOutSeconds;
    }

    // After the battle's stall guard has freed the connection, a newer request may own it by now.
    if (www == transfer) {
        m_isSending = false;
        // A silent request did not show the panel, so it has none to hide.
        if (!options.m_Silent) ReceivePacket();
    }
    if (late || transfer->m_Failed) {
        LogWarning("The reply to {0} was lost", command);
        if (onLost) onLost();
    } else if (!options.m_Unparsed) {
        Dispatch(*transfer);
    }
}

bool ServerConnection::Post(const std::string& command, const FillKeys& fillKeys, SendOptions options) {
    RequestPacket keys;
    keys.Add(RequestKey::kCommand, command);
    if (!options.m_WithoutUserID) AES256::AddUserID(keys, RequestKey::kUserID);
    // The caller's keys come after the command and the user id, and are filled only now, so they
    // carry the values of the moment of sending.
    if (fillKeys) fillKeys(keys);

    const std::optional<std::string> data = AES256::GetEncryptString(keys);
    if (!data) {
        LogError("{0} was not sent: the settings hold no valid cipher key", command);
        return false;
    }
    // `url` is read here, after any wait, so a queued request goes to the server chosen last.
    www = GetPorts().m_Http.Post(url, {{kRequestField, *data}});
    m_isSending = true;
    if (!options.m_Silent) SentPacket();
    return true;
}

void ServerConnection::On(std::string command, Handler handler) {
    // `emplace` does not overwrite, so the first handler stays in use.
    if (!m_Handlers.emplace(command, std::move(handler)).second) LogError("{0} has two reply handlers", command);
}

std::vector<std::string> ServerConnection::HandledCommands() const {
    std::vector<std::string> commands;
    for (const auto& [command, handler] : m_Handlers) commands.push_back(command);
    return commands;
}

// Reads the latest transfer, so it must be called before another request replaces `www`. Before
// any request has been posted, the result is a failure.
std::string ServerConnection::ParseDownloadData() { return www ? Dispatch(*www) : kResultFailed; }

std::string ServerConnection::Dispatch(const Transfer& transfer) {
    const std::optional<std::string> text = AES256::Decrypt256(transfer.m_Text, tempkey);
    const std::optional<ReplyPacket> reply = text ? ReplyPacket::Parse(*text) : std::nullopt;
    // A text that cannot be decrypted and one that cannot be parsed end alike, as a failed result,
    // and no handler sees them.
    if (!reply) return kResultFailed;
    // Checked before the handlers, so one registered for "error", "banuser", "hackbantime" or
    // "keyerror" would not be called.
    if (HandleSpecialReply(*reply)) return "";

    const auto handler = m_Handlers.find(reply->m_Command);
    if (handler == m_Handlers.end()) {
        LogDebug("No handler for the reply to {0}", reply->m_Command);
        return kResultFailed;
    }
    try {
        // What a handler has stored before it throws `BadReply` stays stored; a handler that must
        // change all or nothing has to read the whole reply first, as `RES_Login` does.
        handler->second(*reply);
        return reply->m_Result;
    } catch (const BadReply& fault) {
        LogWarning("Ignored the reply to {0}: {1}", reply->m_Command, fault.what());
        return kResultFailed;
    }
}

void ServerConnection::SentPacket() {
    m_isSending = true;
    m_LoadingPanel.Show();
}

void ServerConnection::ReceivePacket() {
    m_isSending = false;
    m_LoadingPanel.Hide();
}

}  // namespace crownlane
