#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

enum class ClothType { Body, Arm };

/// One piece of a dress. Its name must be unique among all dresses.
class ClothAsset final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("cType", cType);
        fields("sprite", sprite);
    }

    ClothType cType = ClothType::Body;
    std::shared_ptr<Sprite> sprite;
};

/// A dress: the root of a template in "ClothAssetBundle/", whose name is the dress's.
class ClothAssetBundle final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields("Body", Body);
        fields("Arm", Arm);
    }

    Ref<ClothAsset> Body, Arm;
};

}  // namespace ringlets
