#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Plays a list of clips, and moves on to the next at each `evChangeMusic`.
class ChangeMusic final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override { Listen(EventBase::evChangeMusic); }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        PlayClip(clipIndex + 1);
    }

private:
    void PlayClip(std::size_t index);

    std::vector<std::shared_ptr<AudioClip>> Clips;
    Ref<AudioSource> source;
    std::size_t clipIndex = 0;
};

}  // namespace ringlets
