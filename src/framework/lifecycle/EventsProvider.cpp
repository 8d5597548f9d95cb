/*
 * Forwards the engine application's three signals to the provider's own, from an object that
 * outlives scene changes. `Init` must run before anything is forwarded, and `OnQuit` destroys the
 * object.
 */
#include "framework/lifecycle/EventsProvider.h"

#include "engine/Engine.h"
#include "engine/scene/Application.h"

namespace ringlets {

void DefaultEventsProvider::Init() {
    Owner().KeepAcrossScenes();
    Application& application = TheApplication();
    application.Paused.Connect(this, [this](bool paused) { ApplicationPause.Raise(paused); });
    application.Focused.Connect(this, [this](bool focused) { ApplicationFocus.Raise(focused); });
    application.Quitting.Connect(this, [this] { ApplicationQuit.Raise(); });
}

void DefaultEventsProvider::OnQuit() {
    Destroy(Owner());
}

}  // namespace ringlets
