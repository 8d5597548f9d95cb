#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

// clang-format off
#define RINGLETS_FRAMEWORK_EVENTS(X) \
    X(evNone) X(evBackToPrevious) X(evSureBackToPrevious) X(evCameraStopped) X(evTap) X(evActivateKidsControl) \
    X(evKidsControlEndedOk) X(evKidsControlClosed) X(evShowPanel) X(evHidePanel) X(evKidsControlEndedFail) \
    X(evEndAnimation) X(evSaveJsonPressed) X(evLoadJsonPressed) X(evMusicEnded) X(evChangeWithDouble) \
    X(evButtonQrPressed) X(evEndSceneResizer) X(evOLogOpen) X(evOLogClose) X(evTakePhoto) X(evTransitionAnimOut) \
    X(evSerialize) X(evDeserialize) X(evSettingSceneOpen) X(evSettingsMusic) X(evSettingsSound) X(evSettingsReset) \
    X(evSettingsCredits) X(evMusicOnOff) X(evSoundOnOff) X(evRateGame) X(evSendUserFeedback) \
    X(evSubscribeNewsletter) X(TransitionFullIn) X(evTransitionOut) X(evChangeMusic) X(evResetButtonsMusic) \
    X(MagicBorderPressed) X(PainterTouchBegan) X(PainterTouchEnd) X(TextureSelected) X(ToolSelected) X(MoveBarIn) \
    X(MoveBarOut) X(EndPainterInit) X(evShowLibraryPlus) X(evShowPlayScene) X(evShowParentalSettings) \
    X(evHideParentalSettings) X(evPlayButtonPressed)
// clang-format on

namespace ringlets {

class EventBase;

/// A named constant. Two are equal when their names are; one without a name is absent and tests false.
class Enumeration {
public:
    constexpr std::string_view Name() const { return name; }
    std::string ToString() const { return std::string{name}; }
    constexpr explicit operator bool() const { return !name.empty(); }
    constexpr bool operator==(const Enumeration&) const = default;

    /// Makes a layer's events known by name. The list must outlive the application.
    static void AddCatalogue(std::span<const EventBase> events);
    /// The events of every catalogue, the framework's first.
    static std::vector<EventBase> GetAllDataFromHierarchy();
    /// Builds the name dictionary, unless it exists.
    static void Init();
    /// The event of that name; an absent one when no catalogue has it.
    static EventBase FromNameByDictionary(std::string_view displayName);

protected:
    constexpr Enumeration() = default;
    constexpr explicit Enumeration(std::string_view name) : name{name} {}

private:
    std::string_view name;
};

/// An event of the bus, passed by value, and the catalogue of the framework's own events.
class EventBase : public Enumeration {
public:
    constexpr EventBase() = default;
    consteval explicit EventBase(std::string_view name) : Enumeration{name} {}

#define RINGLETS_DECLARE(event) static const EventBase event;
    RINGLETS_FRAMEWORK_EVENTS(RINGLETS_DECLARE)
#undef RINGLETS_DECLARE
};

#define RINGLETS_DEFINE(event) inline constexpr EventBase EventBase::event{#event};
RINGLETS_FRAMEWORK_EVENTS(RINGLETS_DEFINE)
#undef RINGLETS_DEFINE

/// Every event with its name, for a tool that offers them to an author.
struct EventListBase {
    static std::vector<EventBase> SelectCorrectEvents() { return Enumeration::GetAllDataFromHierarchy(); }
    void CreateNamingList() { EventList = SelectCorrectEvents(); }

    std::vector<EventBase> EventList = SelectCorrectEvents();
};

/// In content an event is its name, or "" for none. A name that no catalogue has is an error.
template <>
struct FieldType<EventBase> {
    static void Read(const Json& json, EventBase& event, Linker&);
};

}  // namespace ringlets
