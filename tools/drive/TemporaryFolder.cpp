/*
 * Makes a folder under the system's temporary one and deletes it when the object dies.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>

#include "engine/core/Error.h"

namespace ringlets {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ringlets-XXXXXX").string();
    // mkdtemp writes the name that it chose over the X's, in place.
    if (!::mkdtemp(pattern.data())) throw Error{Concat("cannot make the folder ", pattern)};
    location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(location, ignored);
}

}  // namespace ringlets
