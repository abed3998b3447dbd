#pragma once

#include <string_view>
#include <tuple>

/// Ends a record that the server stores, and names all its fields. It fails to compile while one is left out.
/// A field that an older store lacks keeps its default, so adding one needs no migration; renaming one loses its value.
/// Fields may be numbers, texts, other such records, and arrays, vectors or integer-keyed maps of these.
#define STORED_FIELDS(Record, ...)                                             \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__;              \
    auto Fields() { return std::tie(__VA_ARGS__); }                            \
    auto Fields() const { return std::tie(__VA_ARGS__); }                      \
    void EveryFieldIsNamed() { [[maybe_unused]] auto& [__VA_ARGS__] = *this; } \
    bool operator==(const Record&) const = default
