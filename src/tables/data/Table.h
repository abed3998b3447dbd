#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace crownlane {

/// The records of one table, in file order. A skipped row keeps its position as an empty slot, which a range-for and
/// the searches pass over. Records never move, and stay writable in a const table because they carry account state.
template <class Record>
class Table {
public:
    class Iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Record* const* place) : m_Place(place) {}

        Record& operator*() const { return **m_Place; }
        Record* operator->() const { return *m_Place; }
        Iterator& operator++() {
            ++m_Place;
            return *this;
        }
        Iterator operator++(int) { return Iterator(m_Place++); }
        bool operator==(const Iterator&) const = default;

    private:
        Record* const* m_Place = nullptr;
    };

    Iterator begin() const { return Iterator(m_Records.data()); }
    Iterator end() const { return Iterator(m_Records.data() + m_Records.size()); }
    const std::vector<Record*>& Records() const { return m_Records; }

    /// Counts the empty slots too.
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    /// Null for an empty slot and outside the table.
    Record* At(int position) const {
        return position >= 0 && position < SlotCount() ? m_Slots[position].get() : nullptr;
    }

    /// The first record that was appended under `key`.
    Record* Find(int key) const {
        const auto found = m_ByKey.find(key);
        return found == m_ByKey.end() ? nullptr : found->second;
    }

    /// The slot of the record under `key`, or -1, for state lists that go by slot.
    int PositionOf(int key) const {
        const Record* record = Find(key);
        for (int position = 0; record && position < SlotCount(); ++position) {
            if (m_Slots[position].get() == record) return position;
        }
        return -1;
    }

    template <class Predicate>
    Record* FindIf(Predicate matches) const {
        for (Record* record : m_Records) {
            if (matches(*record)) return record;
        }
        return nullptr;
    }

    Record& Append(int key, Record record) {
        Record* added = m_Slots.emplace_back(std::make_unique<Record>(std::move(record))).get();
        m_Records.push_back(added);
        m_ByKey.try_emplace(key, added);
        return *added;
    }

    void AppendEmptySlot() { m_Slots.emplace_back(); }

private:
    std::vector<std::unique_ptr<Record>> m_Slots;
    std::vector<Record*> m_Records;
    std::unordered_map<int, Record*> m_ByKey;
};

}  // namespace crownlane
