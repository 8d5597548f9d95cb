#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ringlets::bake {

/// One sprite to be drawn: a whole SVG file, or one group of a sheet. Lengths are SVG pixels.
struct Drawing {
    std::string name;  // within its atlas
    std::string svg;   // a document that needs nothing else, with its size in baked pixels
    float left = 0, bottom = 0, width = 0, height = 0;  // the view box from the pivot, y up
    std::array<float, 4> border{};                      // left, bottom, right, top
    bool isInSheet = false;
    bool isTexture = false;
    bool repeats = false;
};

bool IsSheet(std::string_view svg);

/// The sprites of an SVG file. Each takes along only the definitions that it uses, its file's or those
/// of the `shared` document, so that an edit redraws no more than it touches.
std::vector<Drawing> ReadDrawings(const std::string& name, std::string_view svg, std::string_view shared);

}  // namespace ringlets::bake
