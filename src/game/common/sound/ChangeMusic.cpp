/*
 * Plays one clip of a list on its source; an empty list plays nothing.
 */
#include "game/common/sound/ChangeMusic.h"

namespace ringlets {

void ChangeMusic::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("Clips", Clips);
    fields("source", source);
}

void ChangeMusic::OnFirstFrame() {
    OrluxBehaviour::OnFirstFrame();
    PlayClip(0);
}

void ChangeMusic::PlayClip(std::size_t index) {
    if (Clips.empty()) return;
    // Wraps round at the end: with 3 clips, index 3 plays clip 0.
    clipIndex = index % Clips.size();
    source->SetClip(Clips[clipIndex]);
    source->Play();
}

}  // namespace ringlets
