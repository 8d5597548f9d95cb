#pragma once

#include <memory>

#include "engine/core/Signal.h"

namespace ringlets {

class AudioClip;
class AudioSource;
class Fields;

/// The sounds, signals and events with which any panel comes and goes.
class PanelHooks {
public:
    virtual void InAnimationStart();
    virtual void InAnimationEnd();
    virtual void OutAnimationStart();
    virtual void OutAnimationEnd();

    Signal<> OnInAnimationStarted, OnInAnimationEnded, OnOutAnimationStarted, OnOutAnimationEnded;

protected:
    ~PanelHooks() = default;
    void DescribeSounds(Fields& fields);

    Ref<AudioSource> source;

private:
    void PlaySound(const std::shared_ptr<AudioClip>& clip);

    std::shared_ptr<AudioClip> AudioIn, AudioOut;
};

}  // namespace ringlets
