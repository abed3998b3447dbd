#include "protocol/ReplyRow.h"

#include "base/Parse.h"

namespace crownlane {
namespace {

template <class Number>
Number Checked(std::optional<Number> number, size_t field) {
    if (!number) throw BadReply(Format("field {0} is not a number", field));
    return *number;
}

}  // namespace

ReplyRow::ReplyRow(std::string_view text, char separator) {
    for (const std::string_view field : Split(text, separator)) m_Fields.emplace_back(field);
}

const std::string& ReplyRow::Text(size_t field) const {
    if (field >= Size()) throw BadReply(Format("a row of {0} fields has no field {1}", Size(), field));
    return m_Fields[field];
}

int ReplyRow::Int(size_t field) const { return Checked(ParseInt(Text(field)), field); }
int ReplyRow::Count(size_t field) const {
    const int count = Int(field);
    if (count < 0) throw BadReply(Format("field {0} is below 0", field));
    return count;
}

std::int64_t ReplyRow::Long(size_t field) const { return Checked(ParseLong(Text(field)), field); }
float ReplyRow::Float(size_t field) const { return Checked(ParseFloat(Text(field)), field); }
double ReplyRow::Double(size_t field) const { return Checked(ParseDouble(Text(field)), field); }

std::vector<int> ReplyRow::Ints(size_t field) const {
    std::vector<int> numbers;
    for (const std::string_view element : Split(Text(field), ',')) {
        if (!element.empty()) numbers.push_back(Checked(ParseInt(element), field));
    }
    return numbers;
}

}  // namespace crownlane
