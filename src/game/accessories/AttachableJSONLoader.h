#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/storage/IJSONSerialization.h"

namespace ringlets {

class AttachableObject;
class SpriteRenderer;

/// Describes one accessory for the saved file. It sits on the accessory's holder.
class JSONAttachment final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Null for an accessory that is hidden or far from the head.
    Json SetJSONData() const;

    Ref<AttachableObject> ao;
    Ref<SpriteRenderer> sRender;
};

/// Saves the accessories that the character wears, and puts them back on.
class AttachableJSONLoader final : public OrluxBehaviour, public IJSONSerialization {
public:
    void SetJSONData(Json& node) override;
    void GetJSONData(const Json& node) override;

private:
    struct DelayScaleObject {
        Ref<JSONAttachment> ja;
        float scale;
    };

    void Restore(const Json& saved);
    void LateScale();

    std::vector<DelayScaleObject> listforDelayScale;
};

}  // namespace ringlets
