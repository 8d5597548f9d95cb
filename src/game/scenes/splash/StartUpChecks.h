#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class Text;

/// Applies the stored music and sound switches to the buses.
class CheckMusic final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;

private:
    Task<> ApplySwitches();
};

/// Makes the folder of saved characters when it is missing.
class CheckUserDirectory final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
};

/// Shows the application's version.
class ShowVersion final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<Text> textVersion;
};

}  // namespace ringlets
