/*
 * Groups the SVG files of the art folder into atlases and bakes them. Plan decides which sources
 * share an atlas and makes a job for each group; the job reads the drawings one by one, paints
 * them in parallel and packs the pictures. The shared paint is handed to every reading but is
 * never drawn as a source itself.
 */
#include "PictureStep.h"

#include <set>
#include <stdexcept>

#include "Atlas.h"
#include "Work.h"

namespace ringlets::bake {

namespace {

constexpr const char* kSharedPaint = "art/paint.svg";

std::vector<Drawing> ReadAll(const std::vector<Path>& sources, const Context& context) {
    // The paint file is optional; without it the drawings are read with an empty text in its
    // place.
    const bool hasPaint = std::filesystem::exists(context.sourceFolder / kSharedPaint);
    const std::string shared = hasPaint ? context.Read(kSharedPaint) : "";
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const Path& source : sources) {
        const auto read = [&] { return ReadDrawings(source.stem(), context.Read(source), shared); };
        for (Drawing& drawing : About(source.filename(), read)) {
            // Names must differ within the whole atlas, even between drawings from different
            // files.
            if (!names.insert(drawing.name).second)
                throw std::runtime_error{"two sprites named " + drawing.name};
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

Outputs BakeAtlas(const Path& folder, const std::vector<Path>& sources, const Context& context) {
    const std::vector<Drawing> drawings = ReadAll(sources, context);
    std::vector<Picture> pictures(drawings.size());
    ParallelFor(drawings.size(), [&](std::size_t i) {
        pictures[i] = About(drawings[i].name, [&] { return DrawPicture(drawings[i], context.cache); });
    });
    return PackAtlas(folder, std::move(pictures));
}

}  // namespace

bool PictureStep::Takes(const Path& source) const {
    return IsInside(source, "art") && source.extension() == ".svg";
}

std::vector<Job> PictureStep::Plan(const std::vector<Path>& sources, const Context& context) const {
    std::map<Path, std::vector<Path>> atlases;
    for (const Path& source : sources) {
        if (source == kSharedPaint) continue;
        const Path folder = source.parent_path();
        // A sheet "art/ui/icons.svg" goes to the atlas "art/ui/icons", any other file beside it to
        // "art/ui".
        atlases[IsSheet(context.Read(source)) ? folder / source.stem() : folder].push_back(source);
    }
    std::vector<Job> jobs;
    for (const auto& atlas : atlases) {
        std::vector<Path> inputs = atlas.second;
        // Listed as an input so that new paint redoes the atlas, but kept out of atlas.second,
        // which holds what is to be drawn.
        inputs.push_back(kSharedPaint);
        // The group is captured by value because the map is gone when the job runs. The context is
        // captured by reference and must outlive the job.
        jobs.push_back({atlas.first, inputs,
                        [&context, atlas] { return BakeAtlas(atlas.first, atlas.second, context); }});
    }
    return jobs;
}

}  // namespace ringlets::bake
