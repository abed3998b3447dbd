/*
 * Reads lists of numbers from reply fields into arrays of fixed size, each with its own defaults.
 */
#include "tables/CharInvenData.h"

#include <algorithm>

#include "protocol/ReplyRow.h"

namespace crownlane {
namespace {

// Replaces the first of the defaults and ignores what does not fit: runes "5,-1" become 5, -1, -2,
// -2, -2, and a sixth value is dropped.
template <class List>
List Overlay(List defaults, const std::vector<int>& values) {
    std::copy_n(values.begin(), std::min(values.size(), defaults.size()), defaults.begin());
    return defaults;
}

}  // namespace

CharInvenData::Options CharInvenData::ReadOptionIndexes(const ReplyRow& row, size_t field) {
    return Overlay(kNoOptions, row.Ints(field));
}

CharInvenData::Options CharInvenData::ReadOptionValues(const ReplyRow& row, size_t field) {
    return Overlay(Options{}, row.Ints(field));
}

CharInvenData::Runes CharInvenData::ReadRunes(const ReplyRow& row, size_t field) {
    return RuneSlotString::Read(row, field);
}

CharInvenData::Runes RuneSlotString::Read(const ReplyRow& row, size_t field) {
    return Overlay(CharInvenData::kLockedRunes, row.Ints(field));
}

}  // namespace crownlane
