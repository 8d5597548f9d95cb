#pragma once

#include "engine/platform/Files.h"

namespace ringlets {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return location; }
    Path operator/(const Path& name) const { return location / name; }

private:
    Path location;
};

}  // namespace ringlets
