#pragma once

#include <string>
#include <utility>

#include "protocol/ReplyPacket.h"
#include "protocol/WireText.h"

namespace crownlane::server {

/// A command's answer. Any result but "1" undoes all that the command changed.
struct Reply {
    /// Appends a row. A field is whatever `WireText` takes, so a list of numbers becomes one field.
    template <class... Fields>
    Reply& AddRow(const Fields&... fields) {
        (m_Payload.append(WireText(fields)).push_back(kFieldSeparator), ...);
        m_Payload.back() = kRowEnd;
        return *this;
    }

    /// Keeps the changes although the result is not "1", as for a try that was paid for and failed.
    Reply& KeepWithResult(std::string code) {
        m_Result = std::move(code);
        m_Keep = true;
        return *this;
    }

    std::string m_Result = kResultOk;
    std::string m_Payload;
    bool m_Keep = true;
};

/// Success with one row.
template <class... Fields>
Reply Row(const Fields&... fields) {
    return Reply().AddRow(fields...);
}

inline Reply Refuse(std::string code = kResultFailed) { return {std::move(code), "", false}; }

/// Thrown to refuse from anywhere inside a command.
struct Refusal {
    std::string m_Code = kResultFailed;
};

inline void Require(bool condition, const char* code = kResultFailed) {
    if (!condition) throw Refusal{code};
}

/// What a look-up found; refuses when it found nothing.
template <class Record>
Record& Found(Record* record, const char* code = kResultFailed) {
    if (!record) throw Refusal{code};
    return *record;
}

}  // namespace crownlane::server
