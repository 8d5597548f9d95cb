/*
 * Cuts the sheet and grid ids out of a shared address, asks the configured service for that sheet
 * in ODS form, and hands back the body as bytes.
 */
#include "framework/localization/GoogleSheetsReader.h"

#include "engine/core/Error.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"

namespace ringlets {

GoogleSheetsReader::IDs GoogleSheetsReader::GetIDs(std::string_view fileURL) {
    constexpr std::string_view kSheetMark = "/d/";
    constexpr std::string_view kGridMark = "#gid=";
    const std::size_t sheetAt = fileURL.find(kSheetMark);
    const std::size_t gridAt = fileURL.rfind(kGridMark);
    if (sheetAt == fileURL.npos || gridAt == fileURL.npos || gridAt < sheetAt) return {};

    const std::string_view path = fileURL.substr(0, gridAt).substr(sheetAt + kSheetMark.size());
    const std::string_view fragment = fileURL.substr(gridAt + kGridMark.size());
    const std::string_view sheet = path.substr(0, path.find('/'));
    const std::string_view grid = fragment.substr(0, fragment.find_first_not_of("0123456789"));
    // For ".../d/AB/edit#gid=12&x=1" the path is "AB/edit", the sheet "AB" and the grid "12". A
    // sheet equal to the path means that no slash followed the id, so the address is refused, as
    // it is when either id is empty.
    if (sheet.empty() || sheet == path || grid.empty()) return {};
    return {std::string{sheet}, std::string{grid}};
}

Task<Bytes> GoogleSheetsReader::DownloadOdsData(std::string fileURL) {
    const IDs ids = GetIDs(fileURL);
    const std::string path = Concat("/spreadsheet/ccc?key=", UrlEscape(ids.sheetID),
                                    "&usp=sharing&output=ods&id=KEY&gid=", ids.gridID);
    const HttpResponse response =
        co_await SendHttp(HttpRequest::Get(TheSettings().Url("spreadsheetServiceUrl", path)));
    if (!response.IsSuccess()) throw Error{"The sheet could not be downloaded: " + response.error};
    co_return ToBytes(response.body);
}

}  // namespace ringlets
