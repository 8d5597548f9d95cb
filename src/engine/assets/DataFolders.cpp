/*
 * Looks up relative names across an ordered list of folders and reads what it finds. Find takes an
 * exact name and FindByStem one without its extension; Read and ReadJson build on Find,
 * LoadTextResource on FindByStem. The folder list is shared through TheData, and its order decides
 * which of two files with the same name is used.
 */
#include "engine/assets/DataFolders.h"

#include <fstream>
#include <set>

#include "engine/core/AppState.h"
#include "engine/core/Error.h"

namespace ringlets {

namespace fs = std::filesystem;

namespace {

std::optional<Bytes> ReadWhole(const std::optional<fs::path>& path) {
    if (!path) return std::nullopt;
    // Opened at the end so that tellg gives the size; the read then starts again from 0.
    std::ifstream file{*path, std::ios::binary | std::ios::ate};
    if (!file) return std::nullopt;
    Bytes bytes(file.tellg());
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    // A read that falls short leaves the stream failed, and the partial bytes are dropped.
    return file ? std::optional{std::move(bytes)} : std::nullopt;
}

}  // namespace

bool DataFolders::StaysInside(std::string_view name) {
    const auto isUnsafe = [](const std::string& step) {
        // An empty step matters because of a leading slash: joining "/a.json" to a folder would
        // replace the folder instead of extending it.
        return step.empty() || step == "." || step == ".." || Contains(step, "\\") ||
               Contains(step, {"\0", 1});
    };
    return std::ranges::none_of(Split(name, '/'), isUnsafe);
}

void DataFolders::Add(fs::path folder) {
    // Searches run from the front, so a file in the newest folder hides one of the same name in
    // older folders.
    folders.insert(folders.begin(), std::move(folder));
}

std::optional<fs::path> DataFolders::Find(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

std::optional<fs::path> DataFolders::FindByStem(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        const fs::path wanted = folder / name;
        for (const auto& entry : fs::directory_iterator{wanted.parent_path(), ignored}) {
            if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) return entry.path();
        }
    }
    // Reached by names written with their extension: "notes.txt" differs from the stem "notes"
    // above, but is an exact file name here.
    return Find(name);
}

std::vector<std::string> DataFolders::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and merges a file present in several folders into one entry.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : folders) {
        // A root without this folder yields an empty iteration, not an exception, because the
        // error code is passed.
        for (const auto& entry : fs::recursive_directory_iterator{root / folder, ignored}) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (entry.is_regular_file() && name.ends_with(extension)) {
                names.insert(name.substr(0, name.size() - extension.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

std::optional<Bytes> DataFolders::Read(std::string_view name) const {
    return ReadWhole(Find(name));
}

std::optional<Json> DataFolders::ReadJson(std::string_view name) const {
    const auto bytes = Read(name);
    if (!bytes) return std::nullopt;
    std::string problem;
    auto json = ParseJson(ToText(*bytes), &problem);
    if (!json) throw Error{Concat(name, ": ", problem)};
    return json;
}

DataFolders& TheData() {
    return AppState<DataFolders>();
}

std::optional<Bytes> LoadTextResource(std::string_view path) {
    return ReadWhole(TheData().FindByStem(Concat("text/", path)));
}

}  // namespace ringlets
