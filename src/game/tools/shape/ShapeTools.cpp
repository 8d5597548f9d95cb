/*
 * Adds the shaping tools' sounds to their described fields and picks a random hit sound for the
 * smoothing tool.
 */
#include "game/tools/shape/ShapeTools.h"

#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void ShapeTool::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("singleSoundHandler", hitSound);
}

void HairToolSmooth::Describe(Fields& fields) {
    ShapeTool::Describe(fields);
    fields("Audio", Audio);
    fields("startStopSoundHandler", strokeLoop);
}

Ref<SingleSoundHandler> HairToolSmooth::HitSound() const {
    // Needs at least one sound: on an empty list at() throws.
    return Audio.at(RandomRange(0, static_cast<int>(Audio.size()) - 1));
}

}  // namespace ringlets
