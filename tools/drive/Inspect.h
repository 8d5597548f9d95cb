#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

/// The first active object whose path ends so: "Ok", or "Panel/Ok" to tell two apart.
Ref<SceneObject> FindByPath(std::string_view path);
/// Where an object is on the screen, in pixels: the middle of its rectangle or shape if it has one.
Vec2 ScreenPositionOf(SceneObject& object);
/// The screen pixel that "X,Y" (fractions from the bottom left) or an object's name stands for.
Vec2 Locate(const std::string& place);
/// Whether that object is on the screen, and well clear of its edges.
bool IsWithinReach(std::string_view path);

/// Whether a label that can be seen contains `text`.
bool IsTextShown(std::string_view text);
bool IsInTransition();
/// Whether the screen's pixel there has that colour, give or take what drawing blurs.
bool IsColourShown(Vec2 position, const Color& colour);

void SaveScreenshot(const Path& file);
/// The active objects as JSON.
void SaveTree(const Path& file);

}  // namespace ringlets
