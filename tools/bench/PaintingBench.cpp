/*
 * Times two parts of painting in one loaded scene: finding the closed areas of a drawing, and a
 * stroke that follows a finger. Both hand their work to `MedianMilliseconds`, which runs it
 * `kRuns` times, while preparation and checks stay outside the clock.
 */
#include "PaintingBench.h"

#include <cstdio>

#include "Measure.h"
#include "drive/Driver.h"
#include "engine/platform/Input.h"
#include "engine/render/Gpu.h"
#include "painting/canvas/PainterMask.h"

namespace ringlets {

namespace {

constexpr IVec2 kDrawingSize{1000, 680};
constexpr int kRuns = 60;

/// The median time of `work`, by the wall clock, since a software rasteriser works on other threads.
double MedianMilliseconds(const std::function<void(int run)>& work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const Stopwatch stopwatch;
        work(run);
        times.push_back(stopwatch.Milliseconds());
    }
    return Median(times);
}

// Takes the nearest source pixel by integer division, with no blending: from a width of 2000 to
// 1000, x = 3 reads 6. The product comes before the division, which would otherwise lose the
// fraction.
Image Resampled(const Image& image, IVec2 size) {
    Image resampled{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            resampled.At(x, y) = image.At(x * image.width / size.x, y * image.height / size.y);
    }
    return resampled;
}

double TimeRegionMask(OrluxPainter& painter) {
    const Image drawing = Resampled(painter.BorderSprite->texture->Pixels(), kDrawingSize);
    Image mask{kDrawingSize}, filled{kDrawingSize};
    return MedianMilliseconds([&](int) {
        // The mask is reset in every run, so that no run starts from the areas found by the one
        // before. The reset is part of the time.
        std::ranges::fill(mask.pixels, OrluxPaintUtility::kUnassigned);
        painter.Get<PainterMask>()->SampleClosedAreas(drawing, mask, filled);
    });
}

double TimeStroke(Driver& driver, OrluxPainter& painter) {
    const auto fingerAt = [](int frame) {
        // Sixty steps of 6 degrees take the finger once round a circle with a radius of 240
        // pixels.
        return Vec2{300, 700} + Rotated({0, 240}, 6.0f * static_cast<float>(frame));
    };
    painter.IsMagicBorderActive = false;
    driver.Down(0, fingerAt(0));
    // Copied after the finger is down, so that the check below sees only what the moves have
    // painted.
    const Image before = painter.ObjectRenderTexture->Pixels();
    const double time = MedianMilliseconds([&](int frame) {
        // Position 0 was used by `Down`, so the first run must already go to position 1.
        TheInput().FingerMove(0, fingerAt(frame + 1));
        driver.Step();
        // Waits for the drawing, which would otherwise fall outside the stopwatch.
        TheGpu().Finish();
    });
    if (painter.ObjectRenderTexture->Pixels() == before) throw Error{"the stroke painted nothing"};
    return time;
}

}  // namespace

void BenchPainting() {
    Driver driver{DriverOptions{{.scene = "Painting_Scene"}}};
    driver.Wait(1);
    OrluxPainter& painter = *FindComponent<OrluxPainter>();
    std::printf("paint_setup_ms %.3f\n", TimeRegionMask(painter));
    std::printf("paint_stroke_frame_ms %.3f\n", TimeStroke(driver, painter));
}

}  // namespace ringlets
