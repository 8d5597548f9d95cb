#pragma once

#include <string>
#include <vector>

#include "Measure.h"
#include "engine/core/Ref.h"

namespace ringlets {

/// Times every frame while it lives, the draw list included and the graphics driver left out.
class FrameLog final : public Object {
public:
    struct Frame {
        double milliseconds = 0;
        /// From the load of a scene until its transition has gone.
        bool isCovered = false;
    };

    FrameLog();
    /// The frames since the last call.
    std::vector<Frame> Take() { return std::exchange(frames, {}); }

private:
    void BeginFrame();
    void EndFrame();

    std::vector<Frame> frames;
    Stopwatch stopwatch;
    double gpuTimeBefore = 0;  // seconds
    bool isCovered = false;
};

}  // namespace ringlets
