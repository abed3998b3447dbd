#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tables/data/Table.h"
#include "tables/data/TableTypes.h"

namespace crownlane {

/// A fault of the packaged data. The message names the table and, where there is one, the row and the cell.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One data row, read from left to right. A cell that is missing or malformed throws `TableError`.
class TableRow {
public:
    /// Stands for a cell that nothing reads.
    struct Unused {};

    /// `number` counts from the header, which is row 0. The row only views `table` and `text`.
    TableRow(std::string_view table, int number, std::string_view text);

    /// A row whose first or second cell is empty holds no record.
    bool IsSkipped() const;

    /// Fills each field from as many cells as its type takes.
    template <class... Fields>
    void Read(Fields&&... fields) {
        (ReadField(fields), ...);
    }

    std::string_view NextCell();
    /// A long that may be written with a fraction or an exponent; the fraction is cut off.
    std::int64_t NextRoundedLong();

    /// Reads the next cell with `parse`, which gives an empty optional for a cell that is no `what`.
    template <class Parse>
    auto Next(Parse parse, std::string_view what) {
        auto value = parse(NextCell());
        if (!value) FailCell(what);
        return *std::move(value);
    }

    /// Reports a fault at the cell read last.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    [[noreturn]] void FailCell(std::string_view expected) const;

    void ReadField(Unused) { NextCell(); }
    void ReadField(bool& flag);
    void ReadField(int& number);
    void ReadField(std::int64_t& number);
    void ReadField(float& number);
    void ReadField(std::string& text) { text = NextCell(); }
    void ReadField(std::vector<int>& list);
    void ReadField(TableColor& color);
    void ReadField(TalkScript& script);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void ReadField(Enum& kind) {
        int number = 0;
        ReadField(number);
        kind = static_cast<Enum>(number);
    }

    template <class Element, std::size_t Count>
    void ReadField(std::array<Element, Count>& elements) {
        for (Element& element : elements) ReadField(element);
    }

    template <int Languages>
    void ReadField(Translations<Languages>& text) {
        ReadField(text.m_Texts);
    }

    std::string_view m_Table;
    int m_Number;
    std::vector<std::string_view> m_Cells;
    std::size_t m_NextCell = 0;
};

inline constexpr TableRow::Unused kUnusedCell;

/// The text of one packaged table: a header row, then data rows; CR LF or ";" ends a row and "|" separates its cells.
class GameTableFile {
public:
    /// Reads `<contentFolder>/<name>.txt`, such as "GameTable/CHT". Throws `TableError` when it is missing or has no
    /// row.
    static GameTableFile Open(const std::filesystem::path& contentFolder, std::string_view name);
    GameTableFile(std::string_view name, std::string_view text);

    /// The data rows, skipped ones included; they view this file. Text after the last row's end is no row.
    std::vector<TableRow> Rows() const;

    /// Makes a record of each row with `readRow(TableRow&, Record&)`. `key` is the field that `Table::Find` looks for.
    template <class Record, class ReadRow>
    Table<Record> ReadTable(int Record::*key, ReadRow readRow) const {
        Table<Record> table;
        for (TableRow& row : Rows()) {
            if (row.IsSkipped()) {
                table.AppendEmptySlot();
                continue;
            }
            Record record;
            readRow(row, record);
            const int keyValue = key ? record.*key : table.SlotCount();
            table.Append(keyValue, std::move(record));
        }
        return table;
    }

private:
    std::string m_Name;
    std::string m_Text;
};

}  // namespace crownlane
