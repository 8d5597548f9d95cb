#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Cache.h"
#include "Files.h"

namespace ringlets::bake {

/// What steps and jobs work with. Paths of sources are relative to `sourceFolder`.
struct Context {
    Path sourceFolder;
    Cache cache;

    std::string Read(const Path& source) const { return ReadFile(sourceFolder / source); }
};

/// The bytes of files, by their paths in the data folder.
using Outputs = std::map<Path, std::string>;

/// Makes some files. It runs, on any thread, when one of its inputs has changed.
struct Job {
    std::string name;          // unique; shown with its errors
    std::vector<Path> inputs;  // sources, or absolute paths of installed files; they may be missing
    std::function<Outputs()> run;
};

/// One kind of baking. To add a kind, derive from this and list it in `main.cpp`.
class Step {
public:
    virtual ~Step() = default;

    /// Whether the source is this step's. Steps are asked in order, and the first to say so gets it.
    virtual bool Takes(const Path& source) const = 0;
    /// The jobs for all the sources it took. Called by every build, so it must be quick.
    virtual std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const = 0;
};

using Steps = std::vector<std::unique_ptr<Step>>;

inline bool IsInside(const Path& source, const std::string& folder) {
    return source.native().starts_with(folder + "/");
}

}  // namespace ringlets::bake
