#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class ParticleSystem;

/// Gives the dispatcher back the touch objects of a character that was carried in from another scene.
class RegistrationForcer final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;
};

/// Shows, by the moustache tools, a mannequin with a moustache or, for an animal, one with fur.
class SwitchManichino final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        SetManichino();
    }

    void SetManichino();

private:
    Ref<SceneObject> ManichinoBaffi, ManichinoBarba;
};

/// Plays its object's particles when the glitter is switched on.
class ActivatedGlitter final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;
};

/// Gives several particle systems one colour.
class ColorBrush final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { ChangeColor(StarterColor); }

    void ChangeColor(Color color);

private:
    Color StarterColor = kWhite;
    std::vector<Ref<ParticleSystem>> Particles;
};

}  // namespace ringlets
