#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace ringlets {

class Fields;

/// Something whose fields a content file can set: a component or an asset.
class Authored : public Object {
public:
    /// The one place that names the authored fields and the methods that content may call. An
    /// override calls its base's first.
    virtual void Describe(Fields& fields) {}

    std::string TypeName() const;
};

/// Shared data from `content/assets/`. It is loaded once and lives as long as the application.
class Asset : public Authored {
public:
    const std::string& Name() const { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    /// Runs once the fields of every asset of the same file have been read.
    virtual void OnLoaded() {}

private:
    std::string assetName;
};

}  // namespace ringlets
