/*
 * Plans one job per source, which puts out the source's bytes unchanged under the same path.
 */
#pragma once

#include "Step.h"

namespace ringlets::bake {

/// Copies every source that no other step takes.
class CopyStep final : public Step {
public:
    bool Takes(const Path&) const override { return true; }

    std::vector<Job> Plan(const std::vector<Path>& sources, const Context& context) const override {
        std::vector<Job> jobs;
        for (const Path& source : sources) {
            // The job copies the path but only refers to `context`, which must outlive it.
            jobs.push_back({source, {source}, [&context, source] {
                                return Outputs{{source, context.Read(source)}};
                            }});
        }
        return jobs;
    }
};

}  // namespace ringlets::bake
