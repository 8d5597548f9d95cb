#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "framework/localization/Localization.h"
#include "framework/localization/OdsReader.h"

namespace ringlets {

/// Turns a sheet with a row for each key and a column for each language into text tables. Each
/// function throws for a table that is missing, empty, without languages or too large.
class LocalizationsParser {
public:
    using Grid = std::vector<std::vector<std::string>>;

    struct Result {
        std::vector<LocalizationCategory> categories;
        std::vector<SerializableLocalization> locales;
    };

    static Result ParseAllLanguages(std::span<const std::uint8_t> odsData,
                                    const OdsReader::TableChoice& table = 0);
    static Result ParseAllLanguages(const std::filesystem::path& filePath);
    static Grid ParseOds(OdsReader& odsObj, const OdsReader::TableChoice& table = 0);
    static Result CreateSerializableLocalizations(const Grid& grid);
};

}  // namespace ringlets
