/*
 * Answers questions about what is on the screen, and saves it as a picture or a tree. Places given
 * as text go through `Locate`, which looks for an object with `FindByPath` and turns it into
 * pixels with `ScreenPositionOf`; the tree uses the same positions, as fractions of the screen.
 * Apart from the files that are written, the functions only read the world and keep nothing
 * between calls.
 */
#include "drive/Inspect.h"

#include "app/CommandLine.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneManager.h"

namespace ringlets {

namespace {

constexpr std::string_view kFirstChild = "/*";
constexpr float kEdgeMargin = 0.1f;  // of the screen
constexpr int kColourTolerance = 8;  // of 255, in each channel

std::string ShownText(SceneObject& object) {
    const auto label = object.GetComponent<Text>();
    const auto canvas = object.GetComponentInParent<Canvas>();
    // Text without a label, or outside a live canvas, counts as not shown.
    if (!label || !canvas || !canvas->RootCanvas().IsLive()) return "";
    const auto isSeen = [&](const Canvas::Item& item) {
        return item.graphic == label.Get() && item.alpha > 0;
    };
    // The label may be listed by its nearest canvas or by the root one, so both are searched. An
    // item with no alpha does not count.
    const bool isShown = std::ranges::any_of(canvas->Items(), isSeen) ||
                         std::ranges::any_of(canvas->RootCanvas().Items(), isSeen);
    return isShown ? label->text : "";
}

/// The main camera, which is the one that touches go through, or else any that draws to the screen.
Ref<Camera> ScreenCamera() {
    if (const auto main = Camera::Main()) return main;
    for (Camera* camera : TheRenderWorld().Cameras()) {
        if (!camera->targetTexture) return camera;
    }
    return nullptr;
}

Json Rounded(Vec2 fraction) {
    const Vec2 rounded = glm::round(fraction * 1000.0f) / 1000.0f;
    // Three decimals in the form that `Locate` reads, so a position can be copied from the tree
    // into a script.
    return Concat(rounded.x, ",", rounded.y);
}

Json TreeOf(const std::vector<Ref<SceneObject>>& objects) {
    Json nodes = Json::array();
    for (const auto& object : objects) {
        // Leaves out the children of an inactive object too.
        if (!object->ActiveSelf()) continue;
        Json node = {{"name", object->Name()},
                     {"at", Rounded(ScreenPositionOf(*object) / Vec2{TheScreen().Size()})}};
        for (const auto& component : object->GetComponents<Component>())
            node["components"].push_back(component->TypeName());
        if (const std::string text = ShownText(*object); !text.empty()) node["text"] = text;
        // Empty fields are left out to keep the tree short.
        if (Json children = TreeOf(object->Children()); !children.empty())
            node["children"] = std::move(children);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void Save(const Path& file, std::span<const std::uint8_t> bytes) {
    Files::MakeFolder(file.parent_path());
    if (!Files{}.Write(file, bytes)) throw Error{"cannot write " + file.string()};
}

}  // namespace

Ref<SceneObject> FindByPath(std::string_view path) {
    if (path.ends_with(kFirstChild)) {
        const auto parent = FindByPath(path.substr(0, path.size() - kFirstChild.size()));
        return parent && parent->ChildCount() > 0 ? parent->Children().front() : nullptr;
    }
    Ref<SceneObject> found;
    TheWorld().Walk([&](SceneObject& object) {
        // The name is compared first, which spares most objects the building of a path. The added
        // slashes make whole names match: `Hat` finds `Table/Hat` but not `TopHat`.
        if (path.ends_with(object.Name()) && ("/" + object.Path()).ends_with(Concat("/", path)))
            found = object;
        // Ends the walk at the first match, which decides between objects of the same name.
        return !found;
    });
    return found;
}

Vec2 ScreenPositionOf(SceneObject& object) {
    const auto rectangle = object.GetComponent<RectTransform>();
    if (rectangle && object.GetComponentInParent<Canvas>()) return rectangle->ScreenCenter();
    const auto shape = object.GetComponent<Collider2D>();
    // The middle of the collider is preferred to the object's position, which may lie outside its
    // shape.
    const Vec3 middle = shape ? shape->WorldBounds().Center() : object.Position();
    const auto camera = ScreenCamera();
    return camera ? camera->WorldToScreenPoint(middle) : middle;
}

Vec2 Locate(const std::string& place) {
    if (const auto object = FindByPath(place)) {
        const Vec2 position = ScreenPositionOf(*object);
        // An object beyond the edge is refused here, because a finger could not reach it.
        // Fractions are not checked in this way.
        if (!Rect::Between(Vec2{0}, TheScreen().Size()).Contains(position))
            throw Error{Concat("\"", place, "\" is off the screen")};
        return position;
    }
    // Reached only when no object has that name. On a screen of 800 by 600, `0.5,0.25` becomes
    // (400, 150).
    const auto fractions = Split(place, ',');
    if (fractions.size() != 2)
        throw Error{Concat("no active object is named \"", place, "\" in ", TheWorld().ActiveSceneName())};
    return Vec2{ParseNumber(fractions[0]), ParseNumber(fractions[1])} * Vec2{TheScreen().Size()};
}

bool IsWithinReach(std::string_view path) {
    const auto object = FindByPath(path);
    // The margin applies to each side: on a width of 1000, the object's position must lie between
    // 100 and 900.
    const Vec2 size{TheScreen().Size()};
    return object &&
           Rect::Between(size * kEdgeMargin, size * (1 - kEdgeMargin)).Contains(ScreenPositionOf(*object));
}

bool IsTextShown(std::string_view text) {
    bool isShown = false;
    // The assignment inside the negation both records the result and stops the walk at the first
    // match.
    TheWorld().Walk([&](SceneObject& object) { return !(isShown = Contains(ShownText(object), text)); });
    return isShown;
}

bool IsInTransition() {
    // `Exists` is asked first, so `Existing` is called only when there is a manager.
    return TheWorld().IsLoading() || (SceneManager::Exists() && SceneManager::Existing()->TransitionActive());
}

bool IsColourShown(Vec2 position, const Color& colour) {
    const Image screen = TheRenderWorld().CaptureScreen();
    // A position on the far edge is one past the last pixel, so 800 on a width of 800 becomes 799.
    const IVec2 pixel = glm::clamp(IVec2{position}, IVec2{0}, screen.Size() - 1);
    return Difference(screen.At(pixel.x, pixel.y), colour.ToBytes()) <= kColourTolerance;
}

void SaveScreenshot(const Path& file) {
    Save(file, TheRenderWorld().CaptureScreen().EncodePng());
}

void SaveTree(const Path& file) {
    Save(file, ToBytes(JsonText(TreeOf(TheWorld().Roots()), 1)));
}

}  // namespace ringlets
