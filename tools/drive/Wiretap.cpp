/*
 * Sends each request to the server at once and blocks until the exchange ends, but holds the
 * outcome back until the simulated clock reaches its due time. Post first records the request
 * through Note, since the planned changes are matched against the recorded commands. It then
 * queues the outcome, which Poll later moves into the Transfer that the caller already holds.
 */
#include "tools/drive/Wiretap.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/scene/Time.h"
#include "protocol/Cipher.h"
#include "protocol/RequestPacket.h"

namespace crownlane {
namespace {

/// The local server uses one key for everything.
CipherKey KeyOf(const Settings& settings) { return {settings.m_GameKey, settings.m_Vector}; }

}  // namespace

std::shared_ptr<const Transfer> Wiretap::Post(const std::string& url, const FormFields& form) {
    Note(form);
    const std::shared_ptr<const Transfer> real = m_Http.Post(url, form);
    const auto start = std::chrono::steady_clock::now();
    m_Http.Wait(2 * CurlHttp::kTimeLimit);
    m_Waited += std::chrono::steady_clock::now() - start;

    // Due at the current simulated time, so the next Poll delivers it, however long the server
    // really took. The caller's Transfer stays blank until then.
    Pending& pending = m_Pending.emplace_back(Pending{std::make_shared<Transfer>(), *real, m_Clock.Now()});
    // The first plan that matches wins and is erased after use, so two changes for one command
    // reach two successive replies.
    const auto planned = std::ranges::find_if(m_Planned, [](const Planned& plan) { return plan.m_IsMeant(); });
    if (planned == m_Planned.end()) return pending.m_Transfer;

    Reply reply{Decipher(real->m_Text, KeyOf(m_Settings)).value_or("")};
    planned->m_Change(reply);
    m_Planned.erase(planned);
    const double limit = CurlHttp::kTimeLimit.count();
    // A delay at or over the limit fails when the limit is reached: with a limit of 10 and a delay
    // of 25, the failure arrives after 10 simulated seconds.
    pending.m_DueAt += std::min(reply.m_DelaySeconds, limit);
    pending.m_Outcome = {.m_Done = true, .m_Failed = reply.m_Lost || reply.m_DelaySeconds >= limit};
    if (!pending.m_Outcome.m_Failed) {
        pending.m_Outcome.m_Text =
            reply.m_Enciphered ? Encipher(reply.m_Text, KeyOf(m_Settings)).value() : reply.m_Text;
    }
    return pending.m_Transfer;
}

void Wiretap::Note(const FormFields& form) {
    std::string json = Decipher(form.at(0).second, KeyOf(m_Settings)).value_or("");
    const RequestPacket request = RequestPacket::FromJson(json).value_or(RequestPacket());
    for (const std::string_view secret : {RequestKey::kLoginKey, std::string_view("GoogleID")}) {
        const std::string* value = request.Find(secret);
        if (!value || value->empty()) continue;
        // Replaces the whole name and value pair, so that the same characters elsewhere in the
        // request stay.
        json = ReplaceAll(json, Format("\"{0}\":\"{1}\"", secret, *value), Format("\"{0}\":\"***\"", secret));
    }
    const std::string* command = request.Find(RequestKey::kCommand);
    // A request without a command still adds an entry, which keeps the count that ChangeNth relies
    // on in step.
    m_Commands.push_back(command ? *command : "");
    m_Requests.push_back(std::move(json));
}

void Wiretap::Poll() {
    std::erase_if(m_Pending, [this](Pending& pending) {
        if (pending.m_DueAt > m_Clock.Now()) return false;
        *pending.m_Transfer = std::move(pending.m_Outcome);
        return true;
    });
}

void Wiretap::ChangeNext(std::string command, Change change) {
    m_Planned.push_back({[this, command] { return m_Commands.back() == command; }, std::move(change)});
}

void Wiretap::ChangeNth(size_t index, Change change) {
    // Note has already added the current request, so index 0 matches when the size is 1.
    m_Planned.push_back({[this, index] { return m_Commands.size() == index + 1; }, std::move(change)});
}

bool Wiretap::IsReplyDue() const {
    // Looks one frame ahead with the same comparison that Poll will make then.
    return std::ranges::any_of(
        m_Pending, [this](const Pending& pending) { return pending.m_DueAt <= m_Clock.Now() + kFrameSeconds; });
}

}  // namespace crownlane
