#pragma once

#include <memory>

#include "framework/storage/SerializationHandler.h"

namespace ringlets {

/// Flushes the preferences.
class IPrefsHandler {
public:
    virtual ~IPrefsHandler() = default;
    virtual void Save() = 0;
};

/// Flushes the engine's own preference store.
class DefaultPrefsHandler final : public IPrefsHandler {
public:
    void Save() override;
};

/// The storage service: the file store, and the flush of the preferences on pause and quit.
namespace Serializer {

/// Any other call does this too.
void Init();

ISerializationHandler& File();
IPrefsHandler& Prefs();
void SetFile(std::unique_ptr<ISerializationHandler> handler);
void SetPrefs(std::unique_ptr<IPrefsHandler> handler);

}  // namespace Serializer

}  // namespace ringlets
