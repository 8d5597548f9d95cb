/*
 * Decides at start-up whether to load the processor before the next scene opens. A known power
 * leads there from the first frame; otherwise OnUpdate runs HeavyTest, which ends in the same
 * LoadScene.
 */
#include "game/scenes/splash/CPUDetector.h"

#include "engine/platform/Preferences.h"
#include "framework/lifecycle/OrluxConstants.h"
#include "framework/scenes/SceneManager.h"

namespace ringlets {

namespace {

constexpr int kDraws = 10'000'000;
constexpr int kDrawLimit = 1000;

bool IsPowerKnown() {
    return ThePreferences().GetInt(OrluxConstants::PREF_CPU_POWER, -1) != -1;
}

}  // namespace

void CPUDetector::OnFirstFrame() {
    BasePageController::OnFirstFrame();
    if (IsPowerKnown()) LoadScene();
}

void CPUDetector::OnUpdate() {
    // The flag is set before the test, so later frames do not repeat it.
    if (!IsPowerKnown() && !std::exchange(TestDone, true)) HeavyTest();
}

void CPUDetector::LoadScene() {
    SceneManager::Instance()->LoadScene("HairScene_NewFace", SceneManager::Raw, true);
}

void CPUDetector::HeavyTest() {
    // All the draws run within one frame, which lasts until they are done.
    for (int i = 0; i < kDraws; ++i) RandomRange(0, kDrawLimit);
    LoadScene();
}

}  // namespace ringlets
