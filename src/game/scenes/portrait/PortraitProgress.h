#pragma once

#include <string_view>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Answers for the twelve preferences that say which places of the portrait are filled.
class PortraitHandler final : public Component {
public:
    static bool IsPlaceFilled(std::string_view key);
    /// Fills a place for good: the preferences are written at once.
    static void FillPlace(std::string_view key);

    bool IsPortraitUnlock() const;
    /// Whether the place of `character` is the only empty one.
    bool IsLastToUnlock(std::string_view character) const;
    void UnlockAll() const { SetAll(1); }
    void LockAll() const { SetAll(0); }

private:
    static void SetAll(int value);
};

/// Notes the place that a character has just earned, for the gallery to light.
class CheckCorrectCharacter final : public OrluxBehaviour {
public:
    /// Does nothing when the place of the character `name` is filled already.
    void SetCurrentPref(std::string_view name) const;
};

}  // namespace ringlets
