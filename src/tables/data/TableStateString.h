#pragma once

#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Parse.h"
#include "tables/data/Table.h"

namespace crownlane {

/// Applies an account's state of one table: a list whose i-th element is `field` of the record in slot i.
/// A record whose element is missing, empty or not an integer keeps its value.
template <class Record, class Field>
void ApplyTableStateString(const Table<Record>& table, Field Record::*field, std::string_view text) {
    int position = 0;
    for (const std::string_view element : Split(text, ',')) {
        Record* record = table.At(position++);
        if (!record || element.empty()) continue;
        if (const auto value = ParseInt(element)) {
            record->*field = static_cast<Field>(*value);
        } else {
            LogWarning("Element {0} of a table state is not an integer", position - 1);
        }
    }
}

}  // namespace crownlane
