#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"
#include "engine/core/AppState.h"

namespace ringlets {

/// What `load` makes of a data file's full path, remembered for the application's life; null when
/// there is no such file.
template <class T, class Load>
std::shared_ptr<T> LoadOnce(const std::string& file, const Load& load) {
    auto& loaded = AppState<std::map<std::string, std::shared_ptr<T>>>();
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
    const auto path = TheData().Find(file);
    return loaded[file] = path ? Within(file, [&]() -> std::shared_ptr<T> { return load(*path); }) : nullptr;
}

}  // namespace ringlets
