#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ringlets {

struct XmlNode;

/// Reads the texts of an OpenDocument spreadsheet. Rows and columns count from 1.
class OdsReader {
public:
    struct OdsCell {
        int Row = -1;
        int Column = -1;
        std::string Value;
    };

    struct OdsTable {
        std::string name;
        std::vector<OdsCell> Cells;  // those that are not empty, by row and then by column
    };

    /// A table's index, or its name in any case.
    using TableChoice = std::variant<int, std::string>;

    OdsReader() = default;
    explicit OdsReader(const std::filesystem::path& filePath) { LoadFile(filePath); }
    explicit OdsReader(std::span<const std::uint8_t> content) { ReadData(content); }

    // After a failure the tables before the damage stay.
    bool LoadFile(const std::filesystem::path& filePath);
    bool ReadData(std::span<const std::uint8_t> content);
    /// Appends the tables of a content.xml. Throws when it is damaged, unsupported or too large.
    void LoadXml(std::string_view xml);

    void SetCurrentTable(const TableChoice& table);
    bool ExistTable(const std::string& tableName);
    const OdsTable* CurrentTable() const;
    int CountTables() const { return static_cast<int>(tables.size()); }
    std::vector<std::string> GetTablesList() const;

    // Each form that names a table makes it the current one.
    int GetLastValidColRow(bool returnLastRow) const;
    int GetLastValidColRow(const TableChoice& table, bool returnLastRow);
    int GetLastValidRow(const TableChoice& table) { return GetLastValidColRow(table, true); }
    int GetLastValidColumn(const TableChoice& table) { return GetLastValidColRow(table, false); }
    std::string GetCellValue(int rowN, int colN) const {
        return GetCellVal(GetCellFromCurrentTable(rowN, colN));
    }
    std::string GetCellValue(const TableChoice& table, int rowN, int colN);
    const OdsCell* GetCellFromCurrentTable(int rowN, int colN) const;

    static std::string GetCellVal(const OdsCell* cell) { return cell ? cell->Value : ""; }
    /// "A" is 1 and "AA" is 27; 0 for what names no column.
    static int GetColumnIndex(std::string_view columnName);
    static std::string GetColumnName(int columnIndex);
    static std::string GetNodeAttribute(const XmlNode& node, std::string_view attribute);

private:
    void ReadArchive(std::span<const std::uint8_t> archive);

    std::vector<OdsTable> tables;
    int currentTable = -1;
};

}  // namespace ringlets
