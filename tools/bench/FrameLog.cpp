/*
 * Hooks into the application's phases so that a stopwatch runs from Input to End, and keeps one
 * record per frame until `Take` empties the list.
 */
#include "FrameLog.h"

#include "drive/Inspect.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Application.h"
#include "engine/scene/World.h"

namespace ringlets {

FrameLog::FrameLog() {
    TheApplication().Phase(FramePhase::Input).Connect(this, &FrameLog::BeginFrame);
    TheApplication().Phase(FramePhase::Draw).Connect(this, [] { TheRenderWorld().BuildFrame(); });
    TheApplication().Phase(FramePhase::End).Connect(this, &FrameLog::EndFrame);
    TheWorld().SceneLoaded.Connect(this, [this](const std::string&) { isCovered = true; });
}

void FrameLog::BeginFrame() {
    // Only a scene load raises the flag; once the transition has gone, it stays down until the
    // next load.
    isCovered = isCovered && IsInTransition();
    gpuTimeBefore = TheGpu().BusyTime();
    stopwatch = {};
}

void FrameLog::EndFrame() {
    // `BusyTime` is in seconds, and only its growth during this frame is taken off.
    const double gpuMilliseconds = 1000 * (TheGpu().BusyTime() - gpuTimeBefore);
    frames.push_back({stopwatch.Milliseconds() - gpuMilliseconds, isCovered && IsInTransition()});
}

}  // namespace ringlets
