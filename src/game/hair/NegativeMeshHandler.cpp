/*
 * Turns the severed end of a ribbon into a falling physics body. CutData copies the ribbon's mesh
 * and trims it to the tip; Drop takes that mesh over, matches the ribbon's look and place, and
 * gives it a random push. OnUpdate waits for the piece to leave the limits, and Reset then parks
 * it, inactive, until the next Drop.
 */
#include "game/hair/NegativeMeshHandler.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/hair/CustomLineRenderer.h"

namespace ringlets {

namespace {

constexpr float kViewMargin = 12;
constexpr float kFallingGravity = 5;
constexpr int kFallingQueue = 4000;

Rect AroundView() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera both corners fall on the origin, leaving a square from -12 to 12.
    const auto corner = [&](Vec2 at) {
        return camera ? Vec2{camera->ViewportToWorldPoint({at, 0})} : Vec2{0};
    };
    return Rect::Between(corner({0, 0}) - kViewMargin, corner({1, 1}) + kViewMargin);
}

}  // namespace

void CutData::Init(int SkeletonPointsCount) {
    mesh.Clear();
    mesh.vertices.reserve(2 * static_cast<std::size_t>(SkeletonPointsCount));
}

void CutData::Set(const Mesh& source) {
    SetVertices(source);
    SetTriangles(source);
    SetUVs(source);
    SetColors(source);
}

void CutData::KeepTip(int skeletonIndex) {
    const auto dropRoot = [skeletonIndex](auto& list) {
        // Each point has two vertices: index 3 on 20 vertices drops 6 and keeps 14. An index past
        // the end empties the list, and a negative one drops nothing.
        list.erase(list.begin(), list.begin() + std::clamp<long>(2L * skeletonIndex, 0, std::ssize(list)));
    };
    dropRoot(mesh.vertices);
    dropRoot(mesh.uvs);
    dropRoot(mesh.colors);
    // The old indices would point beyond the shortened lists.
    mesh.triangles = CustomLineRenderer::SetTriangleBySx(static_cast<int>(mesh.vertices.size()));
}

void NegativeMeshHandler::OnCreate() {
    renderer = Owner().AddComponent<MeshRenderer>();
    rBody = Owner().AddComponent<Rigidbody2D>();
}

void NegativeMeshHandler::Drop(CutData cut, MeshRenderer& ribbon, float scale) {
    renderer->mesh = std::make_shared<Mesh>(std::move(cut.mesh));
    renderer->SetMaterial(ribbon.OwnMaterial());
    renderer->OwnMaterial()->renderQueue = kFallingQueue;
    renderer->sortingLayer = ribbon.sortingLayer;
    renderer->sortingOrder = ribbon.sortingOrder != 0 ? ribbon.sortingOrder : -1;
    limits = AroundView();

    Owner().SetLayer(ribbon.Owner().Layer());
    Owner().SetPosition(ribbon.Owner().Position());
    Owner().SetRotation(ribbon.Owner().Rotation());
    Owner().SetLocalScale(Vec3{scale});
    Owner().SetActive(true);
    rBody->SetType(BodyType::Dynamic);
    rBody->gravityScale = kFallingGravity;
    // Reset does not clear the speed, so a reused piece could otherwise start with that of its
    // last fall.
    rBody->velocity = Vec2{0};
    rBody->AddImpulse({RandomRange(-0.5f, 0.5f), RandomRange(0.0f, 10.0f)});
}

void NegativeMeshHandler::OnUpdate() {
    if (!limits.Contains(Owner().Position2D())) Reset();
}

void NegativeMeshHandler::Reset() {
    rBody->gravityScale = 0;
    rBody->SetType(BodyType::Static);
    Owner().SetActive(false);
    Owner().SetPosition({ConnectedMeshPosition, 0});
}

}  // namespace ringlets
