#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Files.h"

namespace ringlets::bake {

/// Results of slow work, kept in the user's cache folder under the digest of what they were made from.
/// Builds that run at once share it, and it can be deleted at any time between builds.
class Cache {
public:
    Cache();

    /// What `make` returns, or returned earlier for the same `recipe`: all that the result depends on.
    std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    Path folder;
};

}  // namespace ringlets::bake
