#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/core/Task.h"

namespace ringlets {

/// Downloads a shared online sheet from the service in the setting "spreadsheetServiceUrl".
class GoogleSheetsReader {
public:
    struct IDs {
        std::string sheetID;
        std::string gridID;
    };

    /// Reads an address like ".../d/SHEET/edit#gid=123"; both are empty for any other.
    static IDs GetIDs(std::string_view fileURL);
    /// The sheet as an OpenDocument file. The task throws when the request fails.
    static Task<Bytes> DownloadOdsData(std::string fileURL);
};

}  // namespace ringlets
