#include "base/Clock.h"
#include "base/Parse.h"
#include "protocol/LoginReply.h"
#include "protocol/RequestPacket.h"
#include "server/core/Backend.h"
#include "tools/drive/TempFolder.h"
#include "tools/fuzz/Fuzz.h"

namespace crownlane {
namespace {

using namespace server;

/// A server with one veteran who is signed in.
struct Session {
    Session() {
        m_Backend.MakeVeteran("fuzz");
        RequestPacket login;
        login.Add(RequestKey::kCommand, "login").Add("GoogleID", "fuzz");
        m_UserID = std::stoi(LoginReply::Read(m_Backend.Answer(0, login).Row()).m_UserID);
        m_Backend.Act(m_UserID, [this](Call& call) { m_Start = call.account; });
    }

    TempFolder m_Folder;
    SimulatedClock m_Clock;
    Backend m_Backend{m_Folder.Path(), m_Clock, 1};
    int m_UserID = 0;
    Account m_Start;
};

}  // namespace

/// The input is requests as the drive tool prints them, one on a line. The masked login key stands for the real one.
void Fuzz(std::string_view input) {
    static Session session;
    const std::string requests = ReplaceAll(input, "***", std::to_string(session.m_Start.m_Identity.m_LoginKey));
    for (const std::string_view line : Split(requests, '\n')) {
        const std::optional<RequestPacket> request = RequestPacket::FromJson(line);
        const std::string* command = request ? request->Find(RequestKey::kCommand) : nullptr;
        // Each new id would add an account for good, and slow every later input.
        if (!command || *command == "login") continue;
        Insist(ReplyPacket::Parse(session.m_Backend.Answer(0, *request).ToText()).has_value());
    }
    session.m_Backend.Act(session.m_UserID, [](Call& call) {
        for (const std::int64_t balance : call.account.m_Balances) Insist(balance >= 0);
        call.account = session.m_Start;
    });
}

}  // namespace crownlane
