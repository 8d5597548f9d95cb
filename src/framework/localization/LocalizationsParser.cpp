/*
 * Reads the chosen table of a spreadsheet into a full grid of strings, checks its shape, and then
 * walks the rows twice, once for the categories and once for the texts. The first row names the
 * languages and the first column holds the keys. CheckShape has to run before the two readers,
 * since they index the first two columns of a row without looking.
 */
#include "framework/localization/LocalizationsParser.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

// The grid is dense while the reader stores only filled cells, so one lone cell far out would cost
// a huge grid.
constexpr std::size_t kLargestGrid = 500'000;   // cells
constexpr std::size_t kMostKeyText = 16 << 20;  // bytes; every language holds a copy of every key

/// Refuses a grid that cannot be a localisation sheet.
void CheckShape(const LocalizationsParser::Grid& grid) {
    if (grid.empty() || grid.front().empty()) throw Error{"The localisation sheet is empty"};
    const std::size_t columns = grid.front().size();
    if (columns < 2 && grid.size() > 1) throw Error{"The localisation sheet has no language"};

    std::size_t keyText = 0;
    for (const auto& row : grid) {
        if (row.size() != columns) throw Error{"The rows of the localisation sheet differ in length"};
        // A key of 20 bytes in a sheet of 11 columns counts as 220.
        keyText += row.front().size() * columns;
    }
    if (keyText > kMostKeyText) throw Error{"The keys of the localisation sheet are too long"};
}

bool IsCategoryRow(const std::vector<std::string>& row) {
    // A row without a text in the first language is a heading, whatever the other columns hold.
    return row[1].empty();
}

std::vector<LocalizationCategory> ReadCategories(std::span<const std::vector<std::string>> rows) {
    std::vector<LocalizationCategory> categories;
    std::map<std::string_view, std::size_t> positions;
    std::string_view name = "Default";
    std::optional<std::size_t> current;
    for (const auto& row : rows) {
        if (IsCategoryRow(row)) {
            name = row.front();
            current.reset();
            continue;
        }
        // For the headings Menu, Shop, Menu with keys under each, the third finds position 0
        // again. A category is made only when its first key arrives, so a heading without keys
        // leaves none.
        if (!current) current = positions.try_emplace(name, categories.size()).first->second;
        if (current == categories.size()) categories.push_back({std::string{name}});
        categories[*current].Add(row.front());
    }
    return categories;
}

std::vector<SerializableLocalization> ReadLocales(const std::vector<std::string>& header,
                                                  std::span<const std::vector<std::string>> rows) {
    std::vector<SerializableLocalization> locales;
    std::map<std::string, Localization> tables;
    std::vector<Localization*> tableOfColumn;
    for (const std::string& code : std::span{header}.subspan(1)) {
        locales.push_back({LowerCase(code)});
        // Elements of a map stay where they are when others are added, so the pointers hold.
        tableOfColumn.push_back(&tables[locales.back().locale]);
    }
    for (const auto& row : rows) {
        if (IsCategoryRow(row)) continue;
        for (std::size_t i = 0; i < tableOfColumn.size(); ++i) {
            // Of two columns with one code, the text of the right one replaces the other's.
            tableOfColumn[i]->Add(row.front(), ReplaceAll(row[i + 1], "\u2019", "'"));
        }
    }
    // Columns with the same code share a table, which goes to the first of them.
    for (SerializableLocalization& locale : locales) {
        if (const auto table = tables.extract(locale.locale)) locale.pairs = table.mapped().Entries();
    }
    return locales;
}

}  // namespace

LocalizationsParser::Result LocalizationsParser::ParseAllLanguages(std::span<const std::uint8_t> odsData,
                                                                   const OdsReader::TableChoice& table) {
    OdsReader reader{odsData};
    return CreateSerializableLocalizations(ParseOds(reader, table));
}

LocalizationsParser::Result LocalizationsParser::ParseAllLanguages(const std::filesystem::path& filePath) {
    OdsReader reader{filePath};
    return CreateSerializableLocalizations(ParseOds(reader));
}

LocalizationsParser::Grid LocalizationsParser::ParseOds(OdsReader& odsObj,
                                                        const OdsReader::TableChoice& table) {
    const std::size_t rows = odsObj.GetLastValidRow(table);
    const std::size_t columns = odsObj.GetLastValidColumn(table);
    // Asking for the extent has made the chosen table current.
    if (!odsObj.CurrentTable()) throw Error{"The spreadsheet cannot be read or lacks the table"};
    // Dividing keeps the product from overflowing; 1000 rows allow 500 columns.
    if (rows > 0 && columns > kLargestGrid / rows) throw Error{"The table is too large"};

    Grid grid(rows, std::vector<std::string>(columns));
    // Cells count their rows and columns from 1.
    for (const auto& cell : odsObj.CurrentTable()->Cells) grid[cell.Row - 1][cell.Column - 1] = cell.Value;
    return grid;
}

LocalizationsParser::Result LocalizationsParser::CreateSerializableLocalizations(const Grid& grid) {
    CheckShape(grid);
    const auto rows = std::span{grid}.subspan(1);
    return {ReadCategories(rows), ReadLocales(grid.front(), rows)};
}

}  // namespace ringlets
