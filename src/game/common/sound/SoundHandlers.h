#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/audio/SoundInstance.h"

namespace ringlets {

/// Plays one sound event for a scene, a tool or a character. Until its first frame it is silent.
class BaseAudioHandler : public Component {
public:
    /// Before the components, scene controllers among them, that play a sound on their first frame.
    static constexpr int kOrder = -1500;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroy() override { StopSound(); }

    const std::shared_ptr<const SoundEvent>& Event() const { return soundEvent; }
    const SoundInstance& GetInstance() const { return eventInstance; }
    virtual void PlaySound() {}
    virtual void StopSound() {}
    virtual void ReproduceMultipleSounds(float minDelay, float maxDelay) {}
    virtual void StopMultipleSounds() {}
    virtual void AssignEventPath() {}

protected:
    SoundInstance eventInstance;

private:
    std::shared_ptr<const SoundEvent> soundEvent;
};

/// A one-shot sound.
class SingleSoundHandler final : public BaseAudioHandler {
public:
    void PlaySound() override;
    void StopSound() override;
    /// Plays now and once more after a random delay; does nothing while that repeat is pending.
    void ReproduceMultipleSounds(float minDelay, float maxDelay) override;
    void StopMultipleSounds() override { Stop(RefMultipleSound); }

private:
    Routine DelayMethod(float time);

    RoutineHandle RefMultipleSound;
};

/// A sound steered by one parameter.
class ParamSoundHandler final : public BaseAudioHandler {
public:
    void Describe(Fields& fields) override;

    void PlaySound() override { eventInstance.Start(); }
    void StopSound() override { eventInstance.Stop(); }
    void StopSoundWithFade() { eventInstance.StopWithFade(); }
    void SetParam(float value) { eventInstance.SetParameter(ParamName, value); }

private:
    std::string ParamName;
};

/// A loop that one parameter value keeps going and another lets end.
class StartStopSoundHandler final : public BaseAudioHandler {
public:
    void Describe(Fields& fields) override;

    void PlaySound() override;
    void StopSound() override { SetValueStop(); }
    void StopImmediate() { eventInstance.Stop(); }
    void SetValueStart() { eventInstance.SetParameter(ParamName, ParamValue_Start); }
    void SetValueStop() { eventInstance.SetParameter(ParamName, ParamValue_Stop); }

private:
    float ParamValue_Start = 1;
    float ParamValue_Stop = 0;
    std::string ParamName = "on";
};

/// Makes the handlers on and below its object higher or lower, so that one set of sounds gives each
/// character a voice of its own.
class VoicePitch final : public Component {
public:
    void Describe(Fields& fields) override { fields("pitch", pitch); }

    float pitch = 1;
};

/// Marks an object whose sounds are named in its scene data.
class SoundNameAssigner final : public Component {};

}  // namespace ringlets
