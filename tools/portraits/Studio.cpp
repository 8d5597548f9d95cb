/*
 * Makes portraits by running the game's driver with a camera of its own that draws into a texture.
 * Everyday and Circus both seat a new character in a saved style, check it against the
 * controller's targets and end in Photograph; Circus also changes the dress and hangs accessories
 * on bones. The sitter, its accessory order and the controller are those of the latest Seat, so
 * Dress and Wear must come after it.
 */
#include "portraits/Studio.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "framework/events/EventManager.h"
#include "game/accessories/BroochObject.h"
#include "game/character/CharacterController.h"
#include "game/character/dress/ClothAssetBundle.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

// The view reaches from the chest to the top of a hat or a rabbit's ears.
constexpr float kViewSize = 19.6f;  // world units
constexpr Vec2 kViewCenter{0, 1.85f};

constexpr double kSettlingTime = 0.5;  // seconds

Vec2 AsPoint(const Json& numbers) {
    return {AsFloat(Element(numbers, 0)), AsFloat(Element(numbers, 1))};
}

}  // namespace

Studio::Studio() : driver{{{.scene = ""}}} {
    const auto object = CreateObject("Camera");
    object->SetTag(kMainCameraTag);
    object->SetPosition({kViewCenter, -50});
    camera = object->AddComponent<Camera>();
    // This is half the height, so around the centre at 1.85 the view spans y from -7.95 to 11.65.
    camera->orthographicSize = kViewSize / 2;
    // An alpha of zero leaves the portrait transparent around the character.
    camera->backgroundColor = {0, 0, 0, 0};
    // Halved afterwards, which is sharper than drawing from mipmaps.
    camera->targetTexture = std::make_shared<RenderTexture>(IVec2{2 * kPixels});
}

Image Studio::Everyday(const std::string& character, const std::string& folder) {
    Seat(character, folder + character + "_base");
    // An everyday look has to leave the player something to change.
    if (controller->IsCorrect()) throw Error{"the starting look already meets the targets"};
    return Photograph();
}

Image Studio::Circus(const std::string& character, const Json& sitting) {
    Seat(character, character + "_circus");
    Dress();
    for (const AttachableListItem& target : controller->model->targetAccessories) {
        const Json& places = Member(sitting, target.Ao->Name());
        // The sitting must list exactly as many places as the target asks for: with Times at 2,
        // one place or three is an error, thrown before that accessory is worn.
        if (std::ssize(places) != target.Times)
            throw Error{Concat("portraits.json must place ", target.Times, " of ", target.Ao->Name())};
        for (const Json& place : places) Wear(*target.Ao, place);
    }
    if (!controller->IsDominantColorCorrect()) throw Error{"the circus style is not of the target colour"};
    if (!controller->AreMustacheCorrect()) throw Error{"the circus style has the wrong moustache"};
    controller->GetComponent<SkeletonAnimation>()->Loop(AsString(Member(sitting, "pose")));
    return Photograph();
}

void Studio::Seat(const std::string& character, const std::string& style) {
    for (const auto& previous : {sitter, accessoryOrder}) {
        // At the first sitting there is nothing to remove yet.
        if (previous) Destroy(previous);
    }
    driver.Step();
    accessoryOrder = Instantiate(LoadTemplate("Accessories/Order"));
    sitter = Instantiate(LoadTemplate(character));
    controller = sitter->GetComponentInChildren<CharacterController>();
    driver.Step(2);
    // The style is applied by whatever listens for this event, so the new objects get two frames
    // before it and two more to take it on.
    Post(EventBase::evDeserialize, style + ".json", nullptr, Param{});
    driver.Step(2);
}

void Studio::Dress() {
    const auto dress = LoadTemplate("ClothAssetBundle/" + controller->model->targetDressName);
    Post(EventGame::evChangeCloth, dress->GetComponent<ClothAssetBundle>());
}

void Studio::Wear(SceneObject& accessory, const Json& place) {
    const auto skeleton = controller->GetComponent<SkeletonAnimation>();
    const int bone = skeleton->Figure().Data().BoneIndex(AsString(Member(place, "bone")));
    const auto item = Instantiate(Ref<SceneObject>{accessory})->GetComponentInChildren<BroochObject>();
    // The bone's origin in the world; the 1 in the last place makes the matrix's translation
    // count. The offset is then added along the world's axes and does not turn with the bone.
    const Vec2 hook{skeleton->BoneToWorld(bone) * Vec4{0, 0, 0, 1}};
    item->Owner().SetPosition2D(hook + AsPoint(Member(place, "offset")));
    item->Owner().SetAngle(AsFloat(Member(place, "rotation")));
    driver.Step();
    item->DirectCalculation();
    if (!item->IsAttached()) throw Error{Concat(accessory.Name(), " falls from its place")};
}

Image Studio::Photograph() {
    // Gives the pose and whatever hangs from it time to come to rest before the picture is drawn.
    driver.Wait(kSettlingTime);
    camera->Render();
    // Premultiplying comes before the halving, so that transparent pixels add no colour of their
    // own to the averaged edges.
    return Halved(Premultiplied(camera->targetTexture->Pixels()));
}

}  // namespace ringlets
