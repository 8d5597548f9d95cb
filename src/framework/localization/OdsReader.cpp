/*
 * Unpacks a spreadsheet archive, parses its content.xml and keeps each table as a list of its
 * filled cells, numbered from 1 in rows and columns. LoadFile and ReadData both go through
 * ReadArchive and LoadXml, and turn a thrown error into false. No table is current after that
 * until one is chosen: calls that take a table choice leave it selected, and those without one
 * work on the selection. A choice that matches nothing leaves no table current. The cells stand in
 * the order of their rows, which the cell search relies on to stop early.
 */
#include "framework/localization/OdsReader.h"

#include <algorithm>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"
#include "engine/platform/Zip.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

// A sheet may come from the network, and a few bytes of it can ask for billions of cells.
constexpr std::size_t kLargestContent = 8 << 20;  // bytes
constexpr std::size_t kMostText = 16 << 20;       // bytes, in all cells together
constexpr std::size_t kMostCells = 250'000;
constexpr int kLetters = 26;

/// A repeat or span count, which is 1 when the attribute is absent.
int Count(const XmlNode& node, std::string_view attribute) {
    const std::optional<std::string> text = node.Attribute(attribute);
    if (!text) return 1;
    // Text that is no number becomes 0 and so meets the same error as "0" or "-2".
    const int count = TryParseNumber<int>(*text).value_or(0);
    if (count < 1) throw Error{Concat("Bad number in ", attribute, ".")};
    return count;
}

int Advanced(int position, int count) {
    // Compared before adding, because a signed overflow is undefined; count is never negative
    // here.
    if (position > std::numeric_limits<int>::max() - count) throw Error{"Too many rows or columns."};
    return position + count;
}

/// The line breaks and indentation between the elements of a document that is written out for people.
bool IsLayout(const XmlNode& node) {
    return node.name.empty() && node.text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string CellText(const XmlNode& cell) {
    std::string text;
    std::string_view separator;
    for (const XmlNode& child : cell.children) {
        if (IsLayout(child) || Contains(child.name, "annotation")) continue;
        text.append(separator).append(child.InnerText());
        // The paragraphs "a" and "b" give "a", a line break and "b".
        separator = "\n";
    }
    return text;
}

/// Reads the tables of one document within one allowance of cells and text.
class TableReader {
public:
    OdsReader::OdsTable Read(const XmlNode& element) {
        OdsReader::OdsTable table{OdsReader::GetNodeAttribute(element, "table:name")};
        int row = 0;
        for (const XmlNode& child : element.children) {
            // Rows inside such a wrapper would fail the name test below and shift the numbers of
            // the later rows, so the table is refused.
            if (child.name == "table:table-header-rows")
                throw Error{"File type error. Unsupported Rows Header."};
            if (child.name == "table:table-row-group") throw Error{"File type error. Unsupported Row Group."};
            if (child.name != "table:table-row") continue;
            // After row 4 a blank row repeated 3 times leads to row 7, and the next one is 8.
            row = Advanced(row, Count(child, "table:number-rows-repeated"));
            ReadRow(child, row, table);
        }
        return table;
    }

private:
    void ReadRow(const XmlNode& element, int row, OdsReader::OdsTable& table) {
        int column = 0;
        for (const XmlNode* cell : element.Children("table:table-cell")) {
            // With 2 columns done, a cell "x" repeated 3 times fills columns 3, 4 and 5. A blank
            // one only moves the position, however often it repeats.
            const int last = Advanced(column, Count(*cell, "table:number-columns-repeated"));
            const std::string text = CellText(*cell);
            while (!text.empty() && column < last) Store({row, ++column, text}, table);
            // Cells covered by a merged one have another element name and are not visited, so the
            // span steps over them.
            column = Advanced(last, Count(*cell, "table:number-columns-spanned") - 1);
        }
    }

    void Store(OdsReader::OdsCell cell, OdsReader::OdsTable& table) {
        textSize += cell.Value.size();
        if (++cellCount > kMostCells || textSize > kMostText) throw Error{"Too many cells."};
        table.Cells.push_back(std::move(cell));
    }

    std::size_t cellCount = 0;
    std::size_t textSize = 0;
};

}  // namespace

bool OdsReader::LoadFile(const std::filesystem::path& filePath) {
    try {
        // An unreadable file goes on as an empty archive, so the old tables are dropped and the
        // error is raised there.
        ReadArchive(Files::Read(filePath).value_or(Bytes{}));
        return true;
    } catch (const Error& error) {
        LogError("Error reading from ", filePath.string(), ". Message = ", error.what());
        return false;
    }
}

bool OdsReader::ReadData(std::span<const std::uint8_t> content) {
    try {
        ReadArchive(content);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void OdsReader::ReadArchive(std::span<const std::uint8_t> archive) {
    // The index means nothing without its tables, so both are reset before anything can throw.
    tables.clear();
    currentTable = -1;
    const std::optional<Bytes> content = UnzipEntry(archive, "content.xml");
    if (!content) throw Error{"It is no archive with a readable content.xml."};
    LoadXml(ToText(*content));
}

void OdsReader::LoadXml(std::string_view xml) {
    if (xml.empty()) return;
    if (xml.size() > kLargestContent) throw Error{"The content is too large."};
    std::optional<XmlNode> root = ParseXml(xml);
    if (!root) throw Error{"The content is no XML."};

    XmlNode document;
    // With a parent above it the root is a descendant too, and is found if it is itself a table.
    document.children.push_back(std::move(*root));
    TableReader reader;
    for (const XmlNode* table : document.Descendants("table:table")) tables.push_back(reader.Read(*table));
}

void OdsReader::SetCurrentTable(const TableChoice& table) {
    if (const int* index = std::get_if<int>(&table)) {
        currentTable = *index >= 0 && *index < CountTables() ? *index : -1;
        return;
    }
    const auto hasName = [name = LowerCase(std::get<std::string>(table))](const OdsTable& candidate) {
        return LowerCase(candidate.name) == name;
    };
    // Of two tables whose names differ only in case, the one already selected stays.
    if (CurrentTable() && hasName(*CurrentTable())) return;
    // A name that is not found gives the index past the last table, which the branch above turns
    // into -1.
    SetCurrentTable(static_cast<int>(std::ranges::find_if(tables, hasName) - tables.begin()));
}

bool OdsReader::ExistTable(const std::string& tableName) {
    SetCurrentTable(tableName);
    return CurrentTable();
}

const OdsReader::OdsTable* OdsReader::CurrentTable() const {
    return currentTable < 0 ? nullptr : &tables[currentTable];
}

std::vector<std::string> OdsReader::GetTablesList() const {
    std::vector<std::string> names;
    for (const OdsTable& table : tables) names.push_back(table.name);
    return names;
}

int OdsReader::GetLastValidColRow(bool returnLastRow) const {
    if (!CurrentTable()) return 0;
    int last = 0;
    for (const OdsCell& cell : CurrentTable()->Cells)
        last = std::max(last, returnLastRow ? cell.Row : cell.Column);
    return last;
}

int OdsReader::GetLastValidColRow(const TableChoice& table, bool returnLastRow) {
    SetCurrentTable(table);
    return GetLastValidColRow(returnLastRow);
}

std::string OdsReader::GetCellValue(const TableChoice& table, int rowN, int colN) {
    SetCurrentTable(table);
    return GetCellValue(rowN, colN);
}

const OdsReader::OdsCell* OdsReader::GetCellFromCurrentTable(int rowN, int colN) const {
    if (!CurrentTable()) return nullptr;
    for (const OdsCell& cell : CurrentTable()->Cells) {
        if (cell.Row > rowN) break;
        if (cell.Row == rowN && cell.Column == colN) return &cell;
    }
    return nullptr;
}

int OdsReader::GetColumnIndex(std::string_view columnName) {
    std::int64_t index = 0;
    for (const char letter : AsciiLower(columnName)) {
        // "AB" gives 1 * 26 + 2 = 28. The 64 bits and the check in each round keep a long name
        // from overflowing.
        index = index * kLetters + (letter - 'a' + 1);
        if (letter < 'a' || letter > 'z' || index > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(index);
}

std::string OdsReader::GetColumnName(int columnIndex) {
    std::string name;
    for (int rest = columnIndex; rest > 0; rest = (rest - 1) / kLetters) {
        // There is no digit for zero, hence rest - 1: 28 gives "B", then 1 gives "A", so "AB".
        name.insert(name.begin(), static_cast<char>('A' + (rest - 1) % kLetters));
    }
    return name;
}

std::string OdsReader::GetNodeAttribute(const XmlNode& node, std::string_view attribute) {
    return node.Attribute(attribute).value_or("");
}

}  // namespace ringlets
