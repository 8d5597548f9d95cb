/*
 * Keeps one file handler and one preferences handler in a shared `Storage`, and flushes the
 * preferences when the app pauses or quits.
 */
#include "framework/storage/Serializer.h"

#include "engine/platform/Preferences.h"
#include "framework/lifecycle/AppEvents.h"

namespace ringlets {

namespace {

struct Storage final : Object {
    Storage() {
        const auto hub = AppEvents::InstanceUnlessQuitting();
        if (!hub) return;
        // Both callbacks look `prefs` up when the signal comes, so a handler put in later by
        // `SetPrefs` is the one flushed.
        hub->ApplicationQuit.Connect(this, [this] { prefs->Save(); });
        hub->ApplicationPause.Connect(this, [this](bool paused) {
            if (paused) prefs->Save();
        });
    }

    std::unique_ptr<ISerializationHandler> file = std::make_unique<DefaultSerializationHandler>();
    std::unique_ptr<IPrefsHandler> prefs = std::make_unique<DefaultPrefsHandler>();
};

}  // namespace

void DefaultPrefsHandler::Save() {
    ThePreferences().Save();
}

void Serializer::Init() {
    AppState<Storage>();
}

ISerializationHandler& Serializer::File() {
    return *AppState<Storage>().file;
}

IPrefsHandler& Serializer::Prefs() {
    return *AppState<Storage>().prefs;
}

// Destroys the handler it replaces, so a reference got earlier from `File` must not be used
// afterwards.
void Serializer::SetFile(std::unique_ptr<ISerializationHandler> handler) {
    AppState<Storage>().file = std::move(handler);
}

void Serializer::SetPrefs(std::unique_ptr<IPrefsHandler> handler) {
    AppState<Storage>().prefs = std::move(handler);
}

}  // namespace ringlets
