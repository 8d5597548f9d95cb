/*
 * Each finger move casts a ray from the touch point along the main camera's viewing direction and
 * hands the texture list to each TextureSwapper it meets.
 */
#include "game/tools/shape/HairTextureChanger.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFields.h"
#include "game/hair/TextureSwapper.h"

namespace ringlets {

void HairTextureChanger::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("textures", textures);
}

void HairTextureChanger::TouchMoved(const MyTouch& t) {
    const Vec3 forward = mainCamera()->Owner().Rotation() * Vec3{0, 0, 1};
    for (const RaycastHit& hit : RaycastAll(WorldPoint(t), forward)) {
        // A collider whose owner has no swapper is passed over.
        if (const auto swapper = hit.collider->Owner().GetComponent<TextureSwapper>())
            swapper->Swap(textures);
    }
}

}  // namespace ringlets
