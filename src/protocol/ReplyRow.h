#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crownlane {

inline constexpr char kRowEnd = '&';
inline constexpr char kFieldSeparator = '`';

/// A reply lacks what its handler reads. The dispatcher catches it; the message never holds a field's content.
struct BadReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fields of one row. Each accessor throws `BadReply` for a missing field or a bad number, so a handler that
/// reads all it needs before it changes anything needs no checks of its own.
class ReplyRow {
public:
    explicit ReplyRow(std::string_view text, char separator = kFieldSeparator);

    size_t Size() const { return m_Fields.size(); }
    const std::string& Text(size_t field) const;
    int Int(size_t field) const;
    /// A number that counts up from 0, such as a grade, a level or experience: below 0 it is a bad number, so that
    /// what is worked out from it stays within an int.
    int Count(size_t field) const;
    std::int64_t Long(size_t field) const;
    float Float(size_t field) const;
    double Double(size_t field) const;
    /// Whether the number is 1.
    bool Flag(size_t field) const { return Int(field) == 1; }
    /// A list of numbers separated by ",". The empty text is the empty list, and empty elements are skipped.
    std::vector<int> Ints(size_t field) const;

private:
    std::vector<std::string> m_Fields;
};

}  // namespace crownlane
