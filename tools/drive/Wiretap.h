#pragma once

#include <chrono>
#include <functional>
#include <list>

#include "platform/CurlHttp.h"

namespace crownlane {

class Clock;
struct Settings;

/// Posts over real HTTP, but hands each reply over at the start of the next frame, so that a run repeats exactly. On
/// the way it reads the requests, and can spoil the replies.
class Wiretap final : public Http {
public:
    /// A reply on its way. The server has carried the command out, whatever becomes of this.
    struct Reply {
        std::string m_Text;
        /// False delivers the text as it stands, as a proxy's error page would be.
        bool m_Enciphered = true;
        bool m_Lost = false;
        /// On the simulated clock. Beyond the time limit of a transfer, the reply is lost.
        double m_DelaySeconds = 0;
    };
    using Change = std::function<void(Reply&)>;

    Wiretap(const Clock& clock, const Settings& settings) : m_Clock(clock), m_Settings(settings) {}

    std::shared_ptr<const Transfer> Post(const std::string& url, const FormFields& form) override;
    void Poll() override;

    /// Changes the next reply to that command. Several changes go to successive replies.
    void ChangeNext(std::string command, Change change);
    /// Changes the reply to the n-th request, counted from 0.
    void ChangeNth(size_t index, Change change);
    void ForgetChanges() { m_Planned.clear(); }

    /// The commands of all requests so far.
    const std::vector<std::string>& Commands() const { return m_Commands; }
    /// The plain JSON of the requests since the last call, with their secrets masked.
    std::vector<std::string> TakeRequests() { return std::exchange(m_Requests, {}); }
    /// Whether a reply will arrive in the next frame.
    bool IsReplyDue() const;
    /// How long posting has waited for the server to answer, all told.
    std::chrono::steady_clock::duration Waited() const { return m_Waited; }

private:
    struct Pending {
        std::shared_ptr<Transfer> m_Transfer;
        Transfer m_Outcome;
        double m_DueAt;
    };
    struct Planned {
        std::function<bool()> m_IsMeant;
        Change m_Change;
    };

    void Note(const FormFields& form);

    const Clock& m_Clock;
    const Settings& m_Settings;
    CurlHttp m_Http;
    std::vector<std::string> m_Commands;
    std::vector<std::string> m_Requests;
    std::list<Planned> m_Planned;
    std::list<Pending> m_Pending;
    std::chrono::steady_clock::duration m_Waited{};
};

}  // namespace crownlane
