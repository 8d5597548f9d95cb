#pragma once

namespace ringlets {

/// Prints `paint_setup_ms`, the numbering of the regions of a 1000 by 680 drawing, and
/// `paint_stroke_frame_ms`, a frame of a quick stroke until the canvas is drawn.
void BenchPainting();

}  // namespace ringlets
