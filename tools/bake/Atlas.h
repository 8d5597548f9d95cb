#pragma once

#include <vector>

#include "Bitmap.h"
#include "Drawing.h"
#include "Step.h"

namespace ringlets::bake {

/// A drawing in pixels.
struct Picture {
    Drawing drawing;
    Bitmap bitmap;  // what trimming left
    int trimmedLeft = 0, trimmedBottom = 0;
    int fullWidth = 0, fullHeight = 0;
};

/// Draws and trims a drawing, through the cache.
Picture DrawPicture(const Drawing& drawing, const Cache& cache);

/// Packs pictures into pages and describes them in `folder`/atlas.json.
Outputs PackAtlas(const Path& folder, std::vector<Picture> pictures);

}  // namespace ringlets::bake
