// Draws characters wearing hair styles, side by side, for whoever writes those styles.

#include <cstdio>

#include "drive/Driver.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "framework/storage/JSONSerializer.h"
#include "game/hair/HairHead.h"

namespace ringlets {
namespace {

constexpr const char* kUsage =
    "usage: ringlets-styles PICTURE.png CHARACTER[:STYLE]...\n"
    "       for example PERSONAGGIO_LEONE, or PERSONAGGIO_CHIRURGO:HairStyle_Mohawk";
constexpr Vec2 kCell{20, 26};  // world units
constexpr Vec2 kCellCenter{0, 1.5f};
// The scale is the smaller of the cap and what fits the width. One column is 20 units wide and
// would allow 80 pixels per unit, so the cap of 45 gives 900 pixels; four columns are 80 units
// wide and get 20, which fills the 1600.
constexpr float kPictureWidth = 1600, kMostPixelsPerUnit = 45;
constexpr int kMostColumns = 4;

// The grid starts at the origin and grows right and down, hence the negative y of its middle. Half
// the height as orthographic size makes the view exactly as tall as the grid.
void AddCamera(Vec2 size) {
    const auto object = CreateObject("Camera");
    object->SetTag(kMainCameraTag);
    object->SetPosition({size.x / 2, -size.y / 2, -50});
    const auto camera = object->AddComponent<Camera>();
    camera->orthographicSize = size.y / 2;
    camera->backgroundColor = {0.2f, 0.6f, 0.65f};
}

void AddModel(Driver& driver, const std::string& model, Vec2 position) {
    const auto names = Split(model, ':');
    const auto original = LoadTemplate(names.front());
    if (!original) throw Error{Concat("there is no character ", names.front())};
    const auto head = Instantiate(original, {position, 0}, kNoRotation)->GetComponentInChildren<HairHead>();
    driver.Step(2);

    // Without a style the character's own is read: PERSONAGGIO_LEONE leads to
    // "PERSONAGGIO_LEONE_base.bytes".
    const std::string style = names.size() > 1 ? head->PresetFor(names[1]) : names.front() + "_base";
    const auto text = JSONSerializer::Instance().ReadJSON(style + ".bytes");
    if (!text) throw Error{Concat("there is no style ", style)};
    const Json tree = Json::parse(*text);
    // A "HairStyle_" file has the hair at its root; in others it is the first child of the root.
    JSONSerializer::Deserialize(head->Owner(), style.starts_with("HairStyle_") ? tree : tree["children"][0]);
}

void Run(const std::vector<std::string>& words) {
    if (words.size() < 2) throw Error{kUsage};
    const int count = static_cast<int>(words.size()) - 1;
    const int columns = std::min(count, kMostColumns);
    // The division rounds the rows up: 5 models in 4 columns give (5 + 3) / 4 = 2 rows, a grid of
    // 80 by 52 units.
    const Vec2 size = kCell * Vec2{columns, (count + columns - 1) / columns};
    Driver driver{{{.size = size * std::min(kMostPixelsPerUnit, kPictureWidth / size.x), .scene = ""}}};
    AddCamera(size);
    for (int i = 0; i < count; ++i) {
        // Model 5 of a grid with 4 columns is in column 1, row 1: its cell's middle is (30, -39),
        // and taking off kCellCenter puts the character at (30, -40.5).
        AddModel(driver, words[i + 1],
                 (Vec2{i % columns, i / columns} + 0.5f) * kCell * Vec2{1, -1} - kCellCenter);
    }
    // Comes after the last model, so that every head has run for a while with its new hair when
    // the screen is captured.
    driver.Wait(0.5);
    if (!TheFiles().Write(words.front(), TheRenderWorld().CaptureScreen().EncodePng()))
        throw Error{"the picture was not written"};
}

}  // namespace
}  // namespace ringlets

int main(int count, char** arguments) {
    try {
        ringlets::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
