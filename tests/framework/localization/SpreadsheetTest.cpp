/*
 * Checks how spreadsheets become localization texts, whether they come from saved .ods files, from
 * markup written here, or from a download. Cell, Row and Repeat build the table markup, and Sheet
 * zips it into an archive with one entry. The bytes go either to an OdsReader, which shows the
 * grid of cells, or to a LocalizationsDictionary, which shows the final texts. A dictionary is
 * first filled with SetDataRuntime or SetEntries and then initialized before texts are looked up
 * in it.
 */
#include "engine/assets/DataFolders.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Zip.h"
#include "framework/localization/GoogleSheetsReader.h"
#include "framework/localization/LocalizationsDictionary.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace ringlets {

namespace {

using testing::ElementsAre;

// The text goes in unescaped, so a caller can close the paragraph inside it and add elements of
// its own. Empty text gives a cell with no paragraph at all.
std::string Cell(std::string_view text, std::string_view attributes = "") {
    return Concat("<table:table-cell ", attributes, ">",
                  text.empty() ? "" : Concat("<text:p>", text, "</text:p>"), "</table:table-cell>");
}
std::string Row(std::string_view cells, std::string_view attributes = "") {
    return Concat("<table:table-row ", attributes, ">", cells, "</table:table-row>");
}
// The count is text and not a number, so that counts such as 2x can be written too.
std::string Repeat(std::string_view what, std::string_view count) {
    return Concat("table:number-", what, "-repeated='", count, "'");
}
// The entry's name is in mixed case, so the tests that read such a sheet also need the name to be
// matched whatever its case.
Bytes Sheet(std::string_view rows) {
    return *ZipOneEntry("Content.XML", ToBytes(Concat("<doc><table:table>", rows, "</table:table></doc>")));
}

// Returns what GetText leaves in the string, so that the placeholder for a text that cannot be
// found can be compared like any other text.
std::string TextOf(const LocalizationsDictionary& dictionary, std::string_view locale, std::string_view key) {
    std::string text;
    dictionary.GetText(locale, key, text);
    return text;
}

using SpreadsheetTest = GameTest;

TEST_F(SpreadsheetTest, ReadsSheetsSavedByOfficePrograms) {
    // One program breaks a line inside a paragraph, the other writes two paragraphs and repeats a cell.
    for (const auto& [file, goodbye] :
         {std::pair{"sheets/greetings.ods", "Goodbye"}, {"sheets/greetings_paragraphs.ods", "Good\nbye"}}) {
        SCOPED_TRACE(file);
        const auto path = *TheData().Find(file);
        LocalizationsDictionary dictionary;
        dictionary.SetDataRuntime(path);
        dictionary.Initialize();
        // The keys of both categories come as one alphabetical list: bye is not among the keys of
        // Greetings, yet it stands first.
        EXPECT_THAT(dictionary.GetKeys(), ElementsAre("bye", "hello", "its", "ok"));
        EXPECT_EQ(TextOf(dictionary, "en", "its"), "It's me");
        EXPECT_EQ(TextOf(dictionary, "en", "bye"), goodbye);
        EXPECT_EQ(TextOf(dictionary, "it-CH", "ok"), "OK");
        EXPECT_EQ(TextOf(dictionary, "zh", "hello"), "你好");
        EXPECT_EQ(TextOf(dictionary, "zh-hant", "ok"), "OK");
        EXPECT_EQ(TextOf(dictionary, "zh-hant", "its"), "MISSING LOCALIZATION");

        const auto categories = LocalizationsParser::ParseAllLanguages(path).categories;
        // This one has to stop the test, because the lines below index into the list.
        ASSERT_EQ(categories.size(), 2);
        EXPECT_EQ(categories[0].name, "Greetings");
        EXPECT_THAT(categories[0].keys, ElementsAre("hello", "its", "ok"));
    }
}

TEST_F(SpreadsheetTest, TablesCellsAndColumnsAreFoundByNameOrNumber) {
    OdsReader reader{*TheData().Find("sheets/greetings_paragraphs.ods")};
    EXPECT_THAT(reader.GetTablesList(), ElementsAre("greetings"));
    // Table names match whatever their case: the list says greetings, and two other spellings find
    // the same table.
    EXPECT_TRUE(reader.ExistTable("GREETINGS"));
    EXPECT_EQ(reader.GetCellValue("Greetings", 3, 4), "你好");
    EXPECT_EQ(reader.GetLastValidRow(0), 7);
    EXPECT_EQ(reader.GetLastValidColumn(0), 4);
    EXPECT_EQ(reader.GetCellValue(1, 5), "");
    // Tables count from 0, so the last argument asks for the second one. The answer is an empty
    // text, not an error.
    EXPECT_EQ(reader.GetCellValue(1, 1, 1), "") << "there is no second table";
    // Naming a table or giving its number in a lookup does not make it the current one.
    EXPECT_FALSE(reader.CurrentTable());

    // Column names count in base 26 without a zero, with A as 1 and Z as 26. ZZ is therefore 26 *
    // 26 + 26 = 702, and AAA is 676 + 26 + 1 = 703.
    for (const auto& [name, index] : {std::pair{"A", 1}, {"Z", 26}, {"AA", 27}, {"ZZ", 702}, {"AAA", 703}}) {
        EXPECT_EQ(OdsReader::GetColumnIndex(name), index);
        EXPECT_EQ(OdsReader::GetColumnName(index), name);
    }
    // A cell's name is no column's name. The answer 0 cannot be mistaken for a column, since A is
    // 1.
    EXPECT_EQ(OdsReader::GetColumnIndex("a1"), 0);
}

TEST_F(SpreadsheetTest, OnlyASharedSheetsAddressNamesItsSheetAndGrid) {
    using IDs = std::pair<std::string, std::string>;
    // An address needs /d/, an id, /edit and a gid. When one of these is absent both ids come back
    // empty, not just the one concerned. The grid's digits end at the first other character, so 7x
    // gives 7.
    for (const auto& [address, ids] : {
             std::pair{"https://sheets.example/d/SHEET/edit#gid=42", IDs{"SHEET", "42"}},
             {"https://sheets.example/d/SHEET/edit?usp=sharing#gid=7x", {"SHEET", "7"}},
             {"https://sheets.example/d/SHEET/edit", {"", ""}},
             {"https://sheets.example/d/SHEET#gid=1", {"", ""}},
             {"https://sheets.example/SHEET/edit#gid=1", {"", ""}},
         }) {
        const auto [sheet, grid] = GoogleSheetsReader::GetIDs(address);
        EXPECT_EQ(IDs(sheet, grid), ids) << address;
    }
}

TEST_F(SpreadsheetTest, RepeatsAndSpansPlaceTheCells) {
    // The note inside the first cell is left out, and its two paragraphs are joined by a line
    // break. A repeated cell has its text in both of its columns. The row given twice takes up
    // grid rows 2 and 3, with its texts in the last of them. The 16000 empty cells and 1048000
    // empty rows at the ends add nothing, so the grid stays 3 by 3.
    OdsReader reader{
        Sheet(Row(Cell("a</text:p><office:annotation>note</office:annotation><text:p>b") +
                  Cell("x", Repeat("columns", "2")) + Cell("", Repeat("columns", "16000"))) +
              Row(Cell("s", "table:number-columns-spanned='2'") + "<table:covered-table-cell/>" + Cell("t"),
                  Repeat("rows", "2")) +
              Row(Cell(""), Repeat("rows", "1048000")))};
    EXPECT_EQ(LocalizationsParser::ParseOds(reader),
              (LocalizationsParser::Grid{{"a\nb", "x", "x"}, {"", "", ""}, {"s", "", "t"}}));
}

TEST_F(SpreadsheetTest, TheIndentationOfAWrittenOutSheetIsNoText) {
    // White space between elements is dropped, so the second cell is empty although it holds a
    // line break. Inside a paragraph it counts: the space before the span is kept and gives "b c".
    OdsReader reader{
        Sheet(Row("\n  <table:table-cell>\n    <text:p>a</text:p>\n    <text:p>b "
                  "<text:span>c</text:span></text:p>\n  </table:table-cell>\n  "
                  "<table:table-cell>\n  </table:table-cell>" +
                  Cell("d")))};
    EXPECT_EQ(LocalizationsParser::ParseOds(reader), (LocalizationsParser::Grid{{"a\nb c", "", "d"}}));
}

TEST_F(SpreadsheetTest, ALanguageGivenTwiceIsKeptOnce) {
    LocalizationsDictionary dictionary;
    // The headings en and EN name the same language, and the column further right wins.
    dictionary.SetDataRuntime(
        Sheet(Row(Cell("key") + Cell("en") + Cell("EN")) + Row(Cell("k") + Cell("early") + Cell("late"))));
    dictionary.Initialize();
    EXPECT_EQ(TextOf(dictionary, "en", "k"), "late");

    // Among entries the first of two equal languages wins, the reverse of what happens with a
    // sheet's columns.
    dictionary.SetEntries({{"en", {{"k", "first"}}}, {"en", {{"k", "second"}}}});
    dictionary.Initialize();
    EXPECT_EQ(TextOf(dictionary, "en", "k"), "first") << "as a cache may hold it";
}

TEST_F(SpreadsheetTest, ADamagedOrEnormousSheetIsAnErrorAndChangesNothing) {
    // A correct heading row, so that a sheet beginning with it fails because of what follows.
    const std::string header = Row(Cell("key") + Cell("en"));
    // The largest 32-bit signed number. One heading row plus that many repeats makes 2147483648
    // rows, which such a number cannot hold.
    const std::string most = "2147483647", longText(1 << 20, 'x');
    Bytes cut = *Files::Read(*TheData().Find("sheets/greetings_paragraphs.ods"));
    // A zip archive keeps its directory at the end, so the first half alone has lost it.
    cut.resize(cut.size() / 2);
    // Several of these are tiny files that would unfold into huge grids. The far corner asks for a
    // million rows of 1000001 cells, about 10^12 in all, and the long text repeated for 100000
    // copies of one mebibyte. They have to be refused by their counts, before memory is taken for
    // the cells. The names serve as failure messages.
    const std::map<std::string, Bytes> sheets = {
        {"no archive", ToBytes("<html>")},
        {"cut short", cut},
        {"bad XML", Sheet("<open>")},
        {"empty", Sheet("")},
        {"one column", Sheet(Row(Cell("key")) + Row(Cell("k")))},
        {"row group", Sheet(header + "<table:table-row-group/>")},
        {"no count", Sheet(header + Row(Cell("x", Repeat("columns", "0"))))},
        {"no number", Sheet(header + Row(Cell("x"), Repeat("rows", "2x")))},
        {"overflow", Sheet(header + Row("", Repeat("rows", most)))},
        {"billions of cells", Sheet(Row(Cell("x", Repeat("columns", most))))},
        {"a far corner",
         Sheet(header + Row(Cell("", Repeat("columns", "1000000")) + Cell("x"), Repeat("rows", "1000000")))},
        {"a long text repeated", Sheet(Row(Cell(longText, Repeat("columns", "100000"))))},
        {"a long key in many languages",
         Sheet(Row(Cell("x", Repeat("columns", "100000"))) + Row(Cell(longText) + Cell("x")))},
        {"too much content", Sheet(header + std::string(9 << 20, ' '))},
        {"an archive that inflates too far", *ZipOneEntry("content.xml", Bytes(kLargestZipEntry + 1, ' '))},
    };
    LocalizationsDictionary dictionary;
    dictionary.SetEntries({{"en", {{"kept", "Kept"}}}});
    // The error must come from SetDataRuntime itself, before it replaces anything, because the
    // entries set above are expected to be there after all the failed loads.
    for (const auto& [fault, sheet] : sheets) EXPECT_THROW(dictionary.SetDataRuntime(sheet), Error) << fault;
    EXPECT_THAT(dictionary.GetKeys(), ElementsAre("kept"));
}

TEST_F(SpreadsheetTest, ADownloadGivesTheSheetOrFails) {
    const std::string address = "https://sheets.example/d/SHEET/edit#gid=42";
    EXPECT_THROW(Await(GoogleSheetsReader::DownloadOdsData(address)), Error) << "no service is set";

    LoopbackServer server;
    // The address of the service is read from the settings, so the same call now reaches the local
    // server, which has nothing to serve yet.
    TheSettings().Set("spreadsheetServiceUrl", server.Url());
    EXPECT_THROW(Await(GoogleSheetsReader::DownloadOdsData(address)), Error) << "not found";
    server.Serve("/spreadsheet/ccc", "the sheet");
    EXPECT_EQ(ToText(Await(GoogleSheetsReader::DownloadOdsData(address))), "the sheet");
    // The key and the gid are the two ids taken from the address. The last request is the one that
    // succeeded.
    EXPECT_EQ(server.Requests().back().query, "key=SHEET&usp=sharing&output=ods&id=KEY&gid=42");
}

}  // namespace

}  // namespace ringlets
