/*
 * Plays animations on a few tracks, with queues and cross-fades. Update moves the playheads,
 * raises the signals and starts queued entries; Apply then writes the pose for the current times
 * and changes no time itself. A replaced entry hangs on its successor as fadingOut until the fade
 * ends, so quick replacements form a chain that both passes follow.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/Rig.h"

namespace ringlets {

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    // Made first, so an unknown name throws before the track is changed.
    const TrackEntryPtr entry = NewEntry(name, loop);
    tracks.at(track).queue.clear();
    Begin(tracks.at(track), entry);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    if (!Current(track)) return SetAnimation(track, name, loop);
    return tracks.at(track).queue.emplace_back(NewEntry(name, loop));
}

TrackEntryPtr AnimationState::NewEntry(std::string_view name, bool loop) const {
    auto entry = std::make_shared<TrackEntry>(rig.Animation(name), loop);
    entry->mixDuration = defaultMix;
    return entry;
}

void AnimationState::Begin(Track& track, TrackEntryPtr entry) {
    // The old entry is kept for the fade, and is null for the first on a track.
    entry->fadingOut = std::exchange(track.current, entry);
    Started.Raise(*entry);
}

void AnimationState::Update(float seconds) {
    for (Track& track : tracks) Update(track, seconds);
}

void AnimationState::Update(Track& track, float seconds) {
    // A listener may replace the entry; it then has nothing more to report.
    const TrackEntryPtr entry = track.current;
    if (!entry) return;
    UpdateFade(*entry, seconds);

    bool isAtEnd = false;
    entry->playhead.Advance(seconds * entry->timeScale, [&](const Playhead::Stretch& stretch) {
        for (const auto& [time, name] : entry->animation.events) {
            // The entry is compared again for each event, because a listener may have replaced it.
            // Events in a stretch are raised before its completion.
            if (stretch.Contains(time) && track.current == entry) EventFired.Raise(*entry, name);
        }
        if (!stretch.reachesEnd || track.current != entry) return;
        isAtEnd = entry->isComplete = true;
        Completed.Raise(*entry);
    });

    // Catches an entry that finished earlier and holds its last pose, so an animation queued later
    // still starts.
    isAtEnd |= entry->playhead.Time() >= entry->Duration();
    if (isAtEnd && track.current == entry && !track.queue.empty()) {
        TrackEntryPtr next = std::move(track.queue.front());
        track.queue.pop_front();
        Begin(track, std::move(next));
    }
}

void AnimationState::UpdateFade(TrackEntry& entry, float seconds) {
    if (!entry.fadingOut) return;
    entry.mixTime += seconds;
    // Dropping the old entry also drops this entry's hold on whatever that one was fading from.
    // With a mix of 0.2 s, updates of 0.1 s reach half the fade, then end it.
    if (entry.mixTime >= entry.mixDuration) return entry.fadingOut.reset();
    // Advances without a callback, so an entry that is fading out raises no signals.
    entry.fadingOut->playhead.Advance(seconds * entry.fadingOut->timeScale);
    UpdateFade(*entry.fadingOut, seconds);
}

void AnimationState::Apply(Pose& pose) const {
    for (const Track& track : tracks) {
        if (track.current) Apply(*track.current, pose);
    }
}

void AnimationState::Apply(TrackEntry& entry, Pose& pose) {
    // The test also keeps a mix duration of 0 from reaching the division below.
    const bool isFading = entry.fadingOut && entry.mixTime < entry.mixDuration;
    if (isFading) {
        // The old animation is applied to a copy of the pose that the earlier tracks left, so both
        // sides of the fade start from the same pose.
        entry.fadingPose = pose;
        Apply(*entry.fadingOut, entry.fadingPose);
    }
    entry.animation.Apply(entry.playhead.Time(), pose);
    if (isFading) pose.FadeIn(entry.fadingPose, SmoothStep(entry.mixTime / entry.mixDuration));
}

}  // namespace ringlets
