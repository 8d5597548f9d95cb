#pragma once

#include <functional>
#include <string>

#include "engine/core/AppState.h"

namespace ringlets {

/// Hands links to the system's browser, mail program or store.
class Links {
public:
    /// Opens an http, https, mailto or market link. Anything else is refused with a warning.
    bool Open(const std::string& url) const;

    /// When set it gets the accepted links, and the system does not.
    std::function<void(const std::string& url)> opener;
};

inline Links& TheLinks() {
    return AppState<Links>();
}
inline bool OpenUrl(const std::string& url) {
    return TheLinks().Open(url);
}

}  // namespace ringlets
