#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Inspect.h"
#include "drive/Script.h"
#include "engine/Engine.h"

namespace ringlets {

/// A fresh application with every type, all content (the tests' own too) and empty folders, but no
/// scene yet: set `TheSettings()` or `ThePreferences()` first, then `Load` one. A logged error fails
/// the test unless `AllowError` expects it.
class GameTest : public testing::Test {
protected:
    void TearDown() override { driver.Quit(); }

    void Load(const std::string& scene) { driver.Load(scene); }
    /// Driver commands, one a line.
    void Play(std::string_view script) { Script{script}.Play(driver); }
    void Step(int frames = 1) { driver.Step(frames); }
    void Wait(double seconds) { driver.Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition) { driver.WaitUntil(condition, "a condition"); }
    /// A new application with the same folders and settings, and again no scene.
    void Restart() { driver.Restart(); }
    void AllowError(std::string text) { driver.AllowError(std::move(text)); }

    /// Runs frames until the task is done, and answers its result.
    template <class T>
    T Await(const Task<T>& task) {
        WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    Driver driver{DriverOptions{{.scene = ""}}};
};

}  // namespace ringlets
