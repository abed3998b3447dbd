#pragma once

#include <chrono>
#include <list>

#include "engine/ports/Http.h"

namespace crownlane {

/// Posts forms with libcurl. Transfers move only inside `Poll`, on the caller's thread.
class CurlHttp final : public Http {
public:
    static constexpr std::chrono::seconds kTimeLimit{30};

    explicit CurlHttp(std::chrono::milliseconds timeLimit = kTimeLimit);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;

    std::shared_ptr<const Transfer> Post(const std::string& url, const FormFields& form) override;
    void Poll() override;

    bool IsBusy() const { return !m_Running.empty(); }
    /// Blocks until every transfer is done or the time is up.
    void Wait(std::chrono::milliseconds longest);

private:
    struct Running;

    std::chrono::milliseconds m_TimeLimit;
    std::shared_ptr<void> m_Multi;
    std::list<Running> m_Running;
};

}  // namespace crownlane
