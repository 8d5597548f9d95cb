/*
 * Folds the engine's enable, first-frame, disable and quit hooks into paired `Register` and
 * `Unregister` calls, guarded by two flags. Registering also subscribes the component to
 * `AppEvents`, and unregistering drops that and its event subscriptions. The rest are easing and
 * delay routines and small scene helpers.
 */
#include "framework/lifecycle/OrluxBehaviour.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Layers.h"
#include "framework/events/EventManager.h"
#include "framework/lifecycle/AppEvents.h"
#include "framework/lifecycle/OrluxConstants.h"

namespace ringlets {

void OrluxBehaviour::Describe(Fields& fields) {
    fields("EventTagName", EventTagName);
}

void OrluxBehaviour::OnEnable() {
    // The very first enabling does nothing here, as registration waits for the first frame. Only a
    // component that was disabled before registers now.
    if (std::exchange(HasBeenDisabled, false)) RegisterOnce();
}

void OrluxBehaviour::OnFirstFrame() {
    RegisterOnce();
}

void OrluxBehaviour::OnDisable() {
    if (!std::exchange(HasBeenDisabled, true)) UnregisterOnce();
}

void OrluxBehaviour::OnQuit() {
    UnregisterOnce();
}

void OrluxBehaviour::RegisterOnce() {
    // A component disabled and re-enabled before its first frame has registered already, and
    // `OnFirstFrame` then stops here.
    if (std::exchange(HasBeenRegistered, true)) return;
    if (const auto hub = AppEvents::InstanceUnlessQuitting()) appEventsTicket = hub->Subscribe(*this);
    Register();
}

void OrluxBehaviour::UnregisterOnce() {
    // Quit is usually followed by disabling; the cleared flag keeps `Unregister` from running
    // twice.
    if (!std::exchange(HasBeenRegistered, false)) return;
    if (const auto hub = AppEvents::Existing()) hub->Unsubscribe(appEventsTicket);
    // Subscriptions go before `Unregister`, so an override runs with none left.
    if (isListening) StopListening();
    Unregister();
}

void OrluxBehaviour::ListenTo(const EventBase& event) {
    auto* listener = dynamic_cast<IListener*>(this);
    if (!listener) throw Error{Concat(TypeName(), " listens to an event: derive it from IListener as well")};
    if (const auto bus = EventManager::InstanceUnlessQuitting()) bus->AddListener(event, listener);
    isListening = true;
}

void OrluxBehaviour::StopListening() {
    if (const auto bus = EventManager::Existing()) bus->RemoveListener(dynamic_cast<IListener*>(this));
    isListening = false;
}

Routine OrluxBehaviour::MoveToPosition(Vec3 startPosition, Vec3 nextPosition, float tempo,
                                       Ref<SceneObject> trm, EventBase ev_type) {
    return EaseBetween(&SceneObject::SetLocalPosition, startPosition, nextPosition, tempo,
                       trm ? trm : Owner(), ev_type);
}

Routine OrluxBehaviour::ScaleToValue(float delay, Vec3 startScale, Vec3 finalScale, float tempo,
                                     Ref<SceneObject> trm, EventBase ev_type) {
    // Settled before the wait: if the target dies during the delay, the easing ends instead of
    // scaling the owner in its place.
    if (!trm) trm = Owner();
    co_await Seconds(delay);
    co_await EaseBetween(&SceneObject::SetLocalScale, startScale, finalScale, tempo, trm, ev_type);
}

Routine OrluxBehaviour::EaseBetween(void (SceneObject::*set)(Vec3), Vec3 from, Vec3 to, float tempo,
                                    Ref<SceneObject> trm, EventBase ev_type) {
    for (float t = 0; t < 1 && trm;) {
        // `tempo` is the duration in seconds: with 2 and frames of 0.5, `t` grows by 0.25 and
        // arrives on the fourth step. Zero or less jumps to the end at once. The last step sets
        // `to` itself, free of rounding.
        t = tempo > 0 ? t + DeltaTime() / tempo : 1;
        ((*trm).*set)(t < 1 ? Lerp(from, to, SmoothStep(t)) : to);
        co_await NextFrame{};
    }
    // Posted one frame after the last step, and also when the target vanished midway.
    Post(ev_type, EventTagName, nullptr);
}

Routine OrluxBehaviour::DelayMethod(std::function<void()> action, float tempo) {
    co_await Seconds(tempo);
    action();
}

Routine OrluxBehaviour::DelayMethodRealtime(std::function<void()> action, float tempo) {
    co_await RealSeconds(tempo);
    action();
}

void OrluxBehaviour::MoveToLayer(SceneObject& root, int layer) {
    root.Walk(Search::All, [layer](SceneObject& object) {
        if (LayerName(object.Layer()) != "NoChange") object.SetLayer(layer);
        return true;
    });
}

float OrluxBehaviour::FindFinalCoord(float min, float max) {
    using OrluxConstants::SIZE_16_9, OrluxConstants::SIZE_4_3;
    // Not clamped: for 0 and 100, an aspect of 1.5 gives about 37.7 and one of 2 about 151.
    return min + (max - min) * (TheScreen().Aspect() - SIZE_4_3) / (SIZE_16_9 - SIZE_4_3);
}

}  // namespace ringlets
