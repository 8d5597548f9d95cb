#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/storage/IJSONSerialization.h"

namespace ringlets {

class HairObject;

/// Saves and restores the strand of its object. A damaged file never leaves the strand unusable.
class JSONHair final : public OrluxBehaviour, public IJSONSerialization {
public:
    void OnCreate() override;
    void SetJSONData(Json& node) override;
    void GetJSONData(const Json& node) override;

private:
    void RestoreShape(const Json& node);
    void RestoreColors(const Json& node);

    Ref<HairObject> ho;
};

}  // namespace ringlets
