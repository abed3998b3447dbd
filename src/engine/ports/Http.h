#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace crownlane {

struct Transfer {
    bool m_Done = false;
    /// No answer, none within 30 real seconds, or an error status. The text is then whatever arrived.
    bool m_Failed = false;
    std::string m_Text;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    virtual ~Http() = default;

    /// Starts posting the form and returns at once.
    virtual std::shared_ptr<const Transfer> Post(const std::string& url, const FormFields& form) = 0;
    /// Moves the transfers on without blocking. The scene calls it at the start of each frame.
    virtual void Poll() = 0;
};

}  // namespace crownlane
