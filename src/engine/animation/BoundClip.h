#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// A clip tied to the objects and fields that it animates. The clip must outlive it.
class BoundClip {
public:
    /// Throws when the clip names an object, a component or a field that `root` does not have.
    BoundClip(const Clip& clip, SceneObject& root);

    /// Writes every keyed value as it is at `time`.
    void Show(float time) const;
    /// Makes the calls that lie in `stretch`.
    void Call(const Playhead::Stretch& stretch) const;

private:
    struct Binding {
        Ref<Object> target;
        std::function<void(float time)> show;
    };

    static Binding Bind(const Clip::Channel& channel, SceneObject& object);

    const Clip* clip;
    std::vector<Binding> bindings;
    std::vector<Ref<SceneObject>> callTargets;
};

}  // namespace ringlets
