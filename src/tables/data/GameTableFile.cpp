/*
 * Cuts the text of a packaged table into rows and cells and turns the cells into typed values. The
 * file object owns the text, while a row holds views of it and a cursor that moves on with each
 * cell read. So the file has to outlive its rows, and fields have to be read in column order.
 * Faults found here are thrown as `TableError` with the table's name.
 */
#include "tables/data/GameTableFile.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "tables/data/TableCells.h"

namespace crownlane {

TableRow::TableRow(std::string_view table, int number, std::string_view text)
    : m_Table(table), m_Number(number), m_Cells(Split(text, '|')) {}

bool TableRow::IsSkipped() const { return m_Cells[0].empty() || (m_Cells.size() > 1 && m_Cells[1].empty()); }

// The cursor moves before the check, so it stands one past the cell read last: in a row of three
// cells, the fourth call reports cell 3, counted from 0.
std::string_view TableRow::NextCell() {
    if (++m_NextCell > m_Cells.size()) Fail("the row ends before this cell");
    return m_Cells[m_NextCell - 1];
}

std::int64_t TableRow::NextRoundedLong() { return ToLong(Next(ParseDouble, "a number")); }

void TableRow::Fail(std::string_view problem) const {
    throw TableError(Format("{0}, row {1}, cell {2}: {3}", m_Table, m_Number, m_NextCell - 1, problem));
}

void TableRow::FailCell(std::string_view expected) const {
    Fail(Format("\"{0}\" is not {1}", m_Cells[m_NextCell - 1], expected));
}

void TableRow::ReadField(bool& flag) { flag = Next(ParseInt, "a flag") != 0; }
void TableRow::ReadField(int& number) { number = Next(ParseInt, "a 32-bit integer"); }
void TableRow::ReadField(std::int64_t& number) { number = Next(ParseLong, "an integer"); }
void TableRow::ReadField(float& number) { number = Next(ParseFloat, "a number"); }
void TableRow::ReadField(std::vector<int>& list) { list = Next(DotSplit, "a list of integers"); }
void TableRow::ReadField(TableColor& color) { color = Next(DotSplitColor, "a colour"); }
void TableRow::ReadField(TalkScript& script) { script = StringParser(NextCell()); }

GameTableFile GameTableFile::Open(const std::filesystem::path& contentFolder, std::string_view name) {
    const auto path = contentFolder / Format("{0}.txt", name);
    const auto text = ReadFile(path);
    if (!text) throw TableError(Format("{0}: cannot read {1}", name, path.string()));
    return {name, *text};
}

GameTableFile::GameTableFile(std::string_view name, std::string_view text)
    : m_Name(name), m_Text(ReplaceAll(text, "\r\n", ";")) {
    // Checks `text`, since `m_Text` has its line ends replaced already. A file that separates rows
    // only with ";" is refused.
    if (text.find("\r\n") == std::string_view::npos) throw TableError(Format("{0}: no row ends with CR LF", name));
}

std::vector<TableRow> GameTableFile::Rows() const {
    const auto pieces = Split(m_Text, ';');
    std::vector<TableRow> rows;
    rows.reserve(pieces.size());
    // Piece 0 is the header and the last piece is what follows the final row end: "h;a|1;b|2"
    // gives only row 1, "a|1".
    for (std::size_t number = 1; number + 1 < pieces.size(); ++number) {
        rows.emplace_back(m_Name, static_cast<int>(number), pieces[number]);
    }
    return rows;
}

}  // namespace crownlane
