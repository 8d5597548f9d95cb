#pragma once

#include <string>

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

class Camera;
class CharacterController;

/// The game, off screen, where one character at a time is dressed and photographed. It throws when the
/// game's verdict on a look is not the one that its portrait promises.
class Studio {
public:
    static constexpr int kPixels = 640;  // along a picture's side

    Studio();

    /// The character as a makeover finds it, with the base file of that folder.
    Image Everyday(const std::string& character, const std::string& folder = "");
    /// The character at its targets. `sitting` is its entry in `portraits.json`.
    Image Circus(const std::string& character, const Json& sitting);

private:
    void Seat(const std::string& character, const std::string& style);
    void Dress();
    void Wear(SceneObject& accessory, const Json& place);
    Image Photograph();

    Driver driver;
    Ref<Camera> camera;
    Ref<SceneObject> sitter, accessoryOrder;
    Ref<CharacterController> controller;
};

}  // namespace ringlets
