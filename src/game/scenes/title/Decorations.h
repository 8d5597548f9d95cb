#pragma once

#include <vector>

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Fires its animator's trigger "fade" when one of its events is posted.
class SimpleButton final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

private:
    std::vector<EventBase> OtherEventButtons;
};

/// At Christmas, gives its mesh the seasonal texture of the same name.
class MaterialAspectChanger final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
};

/// At Christmas, shows the seasonal sprite of the same name.
class SpriteAspectChanger final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
};

/// Marks the title's place for advertising the maker's other apps.
class ADVController final : public OrluxBehaviour {};

/// Marks the vignette of the intro.
class VignetteControllerIntro final : public Component {};

}  // namespace ringlets
