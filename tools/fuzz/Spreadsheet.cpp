// The spreadsheet of translations: an archive when it starts as one, else its content.xml alone.

#include "framework/localization/LocalizationsParser.h"

using namespace ringlets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes{data, size};
    OdsReader sheet;
    try {
        if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
            sheet.ReadData(bytes);
        } else {
            sheet.LoadXml({reinterpret_cast<const char*>(data), size});
        }
        for (const std::string& table : sheet.GetTablesList()) sheet.GetCellValue(table, 1, 1);
        LocalizationsParser::CreateSerializableLocalizations(LocalizationsParser::ParseOds(sheet));
    } catch (const std::exception&) {
        // A damaged or unsupported sheet is refused with a message.
    }
    return 0;
}
