#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "engine/animation/Playhead.h"
#include "engine/animation/RigAnimation.h"
#include "engine/core/Signal.h"

namespace ringlets {

class Rig;

/// One playing of an animation on a track. It stays readable after another has replaced it.
class TrackEntry {
public:
    TrackEntry(const RigAnimation& animation, bool loop)
        : animation{animation}, playhead{animation.duration, loop} {}

    const std::string& Name() const { return animation.name; }
    float Duration() const { return animation.duration; }
    /// Whether it has played to its end at least once. An entry replaced before that never does.
    bool IsComplete() const { return isComplete; }

    float mixDuration = 0;  // seconds of cross-fade from what played before
    float timeScale = 1;

private:
    friend class AnimationState;

    const RigAnimation& animation;
    Playhead playhead;
    std::shared_ptr<TrackEntry> fadingOut;
    bool isComplete = false;
    float mixTime = 0;
    Pose fadingPose;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// Plays a rig's animations on tracks. Each track adds to the pose of those before it, and an entry that
/// does not loop holds its last pose.
class AnimationState {
public:
    static constexpr int kTrackCount = 3;

    explicit AnimationState(const Rig& rig) : rig{rig} {}

    /// Replaces what plays and what is queued on the track. An unknown name throws.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation, to start when the one before it completes.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop);
    void ClearTracks() { tracks = {}; }
    TrackEntryPtr Current(int track) const { return tracks.at(track).current; }

    /// Moves time on and raises the signals.
    void Update(float seconds);
    void Apply(Pose& pose) const;

    Signal<const TrackEntry&> Started;
    /// Raised at the end of every loop.
    Signal<const TrackEntry&> Completed;
    /// An event key was passed; the text is its name.
    Signal<const TrackEntry&, const std::string&> EventFired;

    float defaultMix = 0;  // seconds

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };

    TrackEntryPtr NewEntry(std::string_view name, bool loop) const;
    void Begin(Track& track, TrackEntryPtr entry);
    void Update(Track& track, float seconds);
    static void UpdateFade(TrackEntry& entry, float seconds);
    static void Apply(TrackEntry& entry, Pose& pose);

    const Rig& rig;
    std::array<Track, kTrackCount> tracks;
};

}  // namespace ringlets
