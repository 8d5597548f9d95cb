/*
 * Turns a line of skeleton points into a ribbon mesh with two vertices for each point, plus an
 * optional four-vertex cap behind the root. Set-up sizes the points, vertices and texture
 * coordinates together, and the triangles are set by a separate call with the same count. After
 * that the point setters only raise arePointsChanged, and OnUpdate rebuilds the vertices once for
 * all changes of a frame. Texture coordinates are rebuilt apart from the positions, with random
 * waves in them. Cutting hands part of the mesh to one of a small ring of reused falling pieces.
 */
#include "game/hair/CustomLineRenderer.h"

#include "game/hair/HairConstants.h"
#include "game/hair/LockRenderer.h"
#include "game/hair/NegativeMeshHandler.h"

namespace ringlets {

namespace {

constexpr int kMostPoints = 32767;
constexpr float kCapLength = 0.25f;
constexpr float kCapDivider = 2;
constexpr int kMoustacheOrder = 20;

/// The unit vector to the left of a direction.
Vec2 LeftOf(Vec2 direction) {
    return CustomLineRenderer::CustomNormalize({-direction.y, direction.x});
}

/// A pinch as deep as this would turn the texture inside out, and shred the lock.
constexpr float kDeepestPinch = 0.5f;

/// The texture's v at the two sides of a point, for a crimp: it swings the lock from side to side.
Vec2 ZigzagEdges(int point, float depth) {
    constexpr int kPointsASwing = 3;
    constexpr float kSwing = 0.1f, kNarrowing = 0.12f;  // for a depth of 1
    // For points 0 to 5 step runs 2, 1, 0, 1, 2, 3 and then repeats, so side swings evenly between
    // -1 at point 2 and 1 at point 5.
    const int step = std::abs((point + kPointsASwing / 2) % (2 * kPointsASwing) - kPointsASwing);
    const float side = Lerp(-1.0f, 1.0f, InverseLerp(0, kPointsASwing, step));
    // The swing moves both edges the same way while the narrowing spreads them. At depth 1 and
    // side 1 they are -0.02 and 1.22; the gap is 1.24 whatever the side, so the edges cannot
    // cross.
    return Vec2{0, 1} + depth * (side * kSwing + Vec2{-kNarrowing, kNarrowing});
}

void PrintColor(Color color) {
    LogMessage("Colore : ", color.r, ", ", color.g, ", ", color.b, ", ", color.a);
}

}  // namespace

void CustomLineRenderer::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ZOrderForAll", ZOrderForAll);
    fields("Length_Divider", Length_Divider);
    fields("SecondMeshObjectName", SecondMeshObjectName);
    fields("IsMeshVisible", isMeshVisible);
    fields("ColorShaderName", ColorShaderName);
    fields("MeshMaterialAsset", MeshMaterialAsset);
    fields("SecondaryMaterialAsset", SecondaryMaterialAsset);
}

void CustomLineRenderer::OnCreate() {
    OrluxBehaviour::OnCreate();
    // The order matters: the primary step picks materialIndex, which the cap uses as its depth
    // offset, and SetVisible needs the renderers that both steps find.
    InitPrimaryMesh();
    InitSecondaryMesh();
    SetVisible(isMeshVisible);
}

void CustomLineRenderer::InitPrimaryMesh() {
    materialIndex = RandomRange(0, kTextureFamilyCount);
    m_PrimaryRender = Owner().GetOrAddComponent<MeshRenderer>();
    // Renderer and component share one mesh, so later writes through Primary() reach what is drawn
    // without assigning it again.
    m_PrimaryRender->mesh = m_PrimaryMesh;
    if (MeshMaterialAsset && !m_PrimaryRender->SharedMaterial())
        m_PrimaryRender->SetMaterial(MeshMaterialAsset);
}

void CustomLineRenderer::InitSecondaryMesh() {
    // The cap is optional. Without a name m_SecondaryRender stays null; with one, a child of that
    // name with a MeshRenderer has to exist, as the result is used unchecked.
    if (SecondMeshObjectName.empty()) return;
    m_SecondaryMesh = std::make_shared<Mesh>();
    m_SecondaryMesh->vertices.assign(4, Vec3{0});
    // Vertices 0 and 1 sit at the root, where u is 1, and vertices 2 and 3 at the outer end, where
    // u is 0. UpdateCap fills them in the same order.
    m_SecondaryMesh->uvs = {{1, 0}, {1, 1}, {0, 0}, {0, 1}};
    m_SecondaryMesh->triangles = {0, 1, 3, 0, 3, 2};
    m_SecondaryRender = Owner().FindChild(SecondMeshObjectName)->GetComponent<MeshRenderer>();
    m_SecondaryRender->mesh = m_SecondaryMesh;
    // Caps of one texture family then follow each other, and are drawn in one batch.
    m_SecondaryRender->depthOffset = static_cast<float>(materialIndex);
    if (SecondaryMaterialAsset) m_SecondaryRender->SetMaterial(SecondaryMaterialAsset);
}

void CustomLineRenderer::ForceMeshDestruction() {
    // Only the renderers let go of their meshes; this component keeps its own pointers, so
    // Primary() stays valid afterwards.
    for (const auto& renderer : {m_PrimaryRender, m_SecondaryRender}) {
        if (renderer) renderer->mesh = nullptr;
    }
}

void CustomLineRenderer::OnUpdate() {
    // While the ribbon is hidden or updates are skipped the flag stays raised, so changes made
    // meanwhile are built on the first update that is allowed again.
    if (!SkipUpdate && isMeshVisible && arePointsChanged) UpdateVertices();
}

void CustomLineRenderer::SetSkeletonPointsCount(int aCount) {
    // Points, colour codes, vertices and texture coordinates are resized together, because the
    // rest of the class indexes them in step. Points that fit the new count keep their values,
    // while texture coordinates are zero until RefreshUVMap or SetUVMap fills them. Triangles are
    // left alone, so SetTriangleIndexes has to follow a change of count.
    const std::size_t count = std::clamp(aCount, 0, kMostPoints);
    m_SkeletonPoints.resize(count);
    ColorCodeArray.resize(count);
    Primary().vertices.assign(2 * count, Vec3{0});
    Primary().uvs.assign(2 * count, Vec2{0});
    ApplyNewMeshColors();
    UpdateVertices();
}

void CustomLineRenderer::SetTriangleIndexes(int SkeletonPointCount) {
    Primary().triangles = SetTriangleBySx(2 * SkeletonPointCount);
}

std::vector<int> CustomLineRenderer::SetTriangleBySx(int meshVertex) {
    std::vector<int> triangles;
    // Each step joins two neighbouring points with two triangles: 6 vertices, or 3 points, give j
    // = 0 and 2 and so 12 indices. Fewer than 4 vertices give none. GetSkeletonIndexByTriangle
    // relies on this order.
    for (int j = 0; j + 3 < meshVertex; j += 2)
        triangles.insert(triangles.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
    return triangles;
}

void CustomLineRenderer::SetPosition(int aIndex, Vec3 aPosition) {
    if (aIndex < 0 || aIndex >= GetSkeletonCount()) return;
    m_SkeletonPoints[aIndex].position = aPosition;
    arePointsChanged = true;
}

void CustomLineRenderer::SetWidth(int aIndex, float aWidth) {
    if (aIndex < 0 || aIndex >= GetSkeletonCount()) return;
    m_SkeletonPoints[aIndex].width = aWidth;
    arePointsChanged = true;
}

void CustomLineRenderer::SetWidth(float aStartWidth, float aEndWidth) {
    for (int i = 0; i < GetSkeletonCount(); ++i) {
        SetWidth(i, Lerp(aStartWidth, aEndWidth, InverseLerp(0, GetSkeletonCount() - 1, i)));
    }
}

void CustomLineRenderer::SetWitdhMesh(float value) {
    // The value is a divisor, so a larger one makes the ribbon thinner. Each side lies width /
    // Length_Divider from the middle line.
    Length_Divider = value;
    arePointsChanged = true;
}

Vec3 CustomLineRenderer::GetSkeletonWorldPosition(int index) const {
    return Owner().TransformPoint(m_SkeletonPoints.at(index).position);
}

std::vector<Vec2> CustomLineRenderer::GetSkeletonWorldPositions() const {
    std::vector<Vec2> positions;
    for (int i = 0; i < GetSkeletonCount(); ++i) positions.emplace_back(GetSkeletonWorldPosition(i));
    return positions;
}

int CustomLineRenderer::GetNearestSkeletonIndex(Vec2 position) const {
    int nearest = -1;
    float least = 0;
    for (int i = 0; i < GetSkeletonCount(); ++i) {
        const float distance = SquaredLength(Vec2{GetSkeletonWorldPosition(i)} - position);
        // The first point is accepted whatever its distance, and of equally near points the lowest
        // index wins. Squared distances are enough for comparing.
        if (nearest >= 0 && distance >= least) continue;
        nearest = i;
        least = distance;
    }
    return nearest;
}

int CustomLineRenderer::GetSkeletonIndexByTriangle(int triangleIndex) const {
    const auto& triangles = Primary().triangles;
    // SetTriangleBySx makes triangle k begin at vertex k, and halving a vertex gives its point:
    // triangle 5 begins at vertex 5, which belongs to point 2. An index beyond the list falls back
    // to its nearest end.
    return triangles.at(std::clamp<long>(3L * triangleIndex, 0, std::ssize(triangles) - 1)) / 2;
}

float CustomLineRenderer::GetCurrentEffectiveMeshLength() const {
    float length = 0;
    for (int i = 1; i < GetSkeletonCount(); ++i) {
        // Measured in local units and in the plane only, so the z of the points does not count.
        length += Distance2D(m_SkeletonPoints[i - 1].position, m_SkeletonPoints[i].position);
    }
    return length;
}

float CustomLineRenderer::GetMeshLengthBySkeletonIndex(int index) const {
    // Point 0 already counts as one share, so the result is above zero for any positive length:
    // with 10 points and a length of 5, index 0 gives 0.5 and index 9 gives 5.
    return ActualMeshLength * static_cast<float>(index + 1) / static_cast<float>(GetSkeletonCount());
}

int CustomLineRenderer::GetSkeletonIndexByActualMeshLength(float length, bool fromAbove) const {
    // From above, the length is measured from the tip: with 10 points and an actual length of 5, a
    // length of 2 gives index 4 from the root but 6 from the tip.
    if (fromAbove) length = ActualMeshLength - length;
    return ToInt(length / ActualMeshLength * static_cast<float>(GetSkeletonCount()));
}

float CustomLineRenderer::DepthAt(int index) const {
    if (ZOrderForAll != -1) return static_cast<float>(ZOrderForAll);
    const auto deepest = static_cast<float>(GetSkeletonCount());
    const float length = GetMeshLengthBySkeletonIndex(index);
    // Depth falls from root to tip. With 10 points, a maximum length of 10 and an actual length of
    // 5, point 0 gets 20 clamped to 10, point 4 gets 4 and point 9 would get 2. The test for zero
    // avoids a division by zero before any length is set.
    return length == 0 ? deepest : std::clamp(MaxMeshLength / length, 1.0f, deepest);
}

void CustomLineRenderer::UpdateVertices() {
    arePointsChanged = false;
    const int last = GetSkeletonCount() - 1;
    // One point has no direction, and Clear empties the vertices without touching the points;
    // writing on would then run past the end of the list.
    if (last < 1 || std::ssize(Primary().vertices) != 2 * GetSkeletonCount()) return;
    Vec3* vertex = Primary().vertices.data();
    Vec2 previous{0};
    float depth = 0;
    for (int i = 0; i <= last; ++i) {
        const CustomLineVertex& point = m_SkeletonPoints[i];
        const Vec2 center = point.position;
        // The last point has no segment after it and takes the side direction of the one before.
        const Vec2 tangent = i < last ? LeftOf(Vec2{m_SkeletonPoints[i + 1].position} - center) : previous;
        // Adding the side directions of both adjoining segments points the offset along the middle
        // of the bend, so neighbouring quads share an edge. At the root previous is zero and only
        // the first segment counts.
        const Vec2 offset = Normalized(tangent + previous) * (point.width / Length_Divider);
        if (i < last) depth = DepthAt(i);
        *vertex++ = {center - offset, depth};
        *vertex++ = {center + offset, depth};
        previous = tangent;
    }
    if (m_SecondaryRender) UpdateCap();
}

void CustomLineRenderer::UpdateCap() {
    const Vec3 root = m_SkeletonPoints[0].position;
    const Vec3 backwards = root - m_SkeletonPoints[1].position;
    const Vec3 side{LeftOf(backwards), 0};
    for (std::size_t k = 0; k < 2; ++k) {
        // The cap reaches from the root a fixed length away from point 1. Its root end takes the
        // width of point 0 and its outer end that of point 1.
        const Vec3 center = k == 0 ? root : root + Normalized(backwards) * kCapLength;
        const Vec3 offset = side * (m_SkeletonPoints[k].width / kCapDivider);
        m_SecondaryMesh->vertices[2 * k] = center - offset;
        m_SecondaryMesh->vertices[2 * k + 1] = center + offset;
    }
    CheckMeshAngle();
}

void CustomLineRenderer::CheckMeshAngle() {
    constexpr float kHiddenBelow = 0.3f, kShownAbove = 0.4f;
    const float angle = SignedAngle({1, 0}, GetSkeletonWorldPosition(1) - GetSkeletonWorldPosition(0));
    // Gives 1 for equal angles and 0 for opposite ones. The outer absolute value handles wrapping:
    // a difference of 350 degrees gives about 0.94, the same as 10 degrees.
    const float agreement = std::abs(1 - std::abs(angle - ReferenceAngle) / 180);
    // The cap is fully shown at an agreement of 0.4, or 108 degrees off, and gone at 0.3, or 126
    // degrees. Halfway, 0.35 gives 0.875 * 0.5, about 0.44.
    const float alpha = Clamp01(agreement / kShownAbove) * InverseLerp(kHiddenBelow, kShownAbove, agreement);
    m_SecondaryRender->OwnMaterial()->SetFloat(kAlphaProperty, alpha);
}

void CustomLineRenderer::RefreshUVMap(float lastCoord, float firstCoord) {
    constexpr float kFirstPhase = -5, kWaveHeight = 0.2f, kHeightDrift = 0.001f;
    // The phase and the height drift are random, so with a wavy factor other than zero each call
    // gives a different wave, even for unchanged settings.
    float phase = RandomValue() * _wavyFactorVariance + kFirstPhase;
    float height = kWaveHeight;
    const int last = GetSkeletonCount() - 1;
    Primary().uvs.clear();
    for (int i = 0; i <= last; ++i) {
        const float u = i == 0 ? firstCoord : i == last ? lastCoord : InverseLerp(0, last, i);
        phase += _incrementoAngolare;
        height += RandomRange(-kHeightDrift, kHeightDrift);
        const float depth = _wavyFactor * height;
        const float pinch = depth * std::abs(std::cos(phase));
        // A factor of 0 leaves the edges at 0 and 1. A factor of 1 gives a depth near 0.2,
        // pinching them to 0.2 and 0.8 at most; near 2.5 the depth reaches the limit and the
        // zigzag takes over.
        const Vec2 edges = depth < kDeepestPinch ? Vec2{pinch, 1 - pinch} : ZigzagEdges(i, depth);
        for (const float v : {edges.x, edges.y}) Primary().uvs.emplace_back(u, isMirrored ? 1 - v : v);
    }
}

void CustomLineRenderer::SetUVMap(std::span<const Vec2> uv) {
    // Surplus coordinates are dropped, so there are never more than two for each point.
    uv = uv.first(std::min(uv.size(), 2 * m_SkeletonPoints.size()));
    Primary().uvs.assign(uv.begin(), uv.end());
}

void CustomLineRenderer::SetWavyFactor(float val) {
    _wavyFactor = val;
    RefreshUVMap();
}

void CustomLineRenderer::SetWavyVarianceFactor(float val) {
    _wavyFactorVariance = val;
    RefreshUVMap();
}

void CustomLineRenderer::SetWavyFrequency(float val) {
    _waveFrequency = val;
    RefreshUVMap();
}

void CustomLineRenderer::SetVisible(bool visible) {
    isMeshVisible = visible;
    m_PrimaryRender->SetEnabled(visible);
    if (m_SecondaryRender) m_SecondaryRender->SetEnabled(visible);
}

void CustomLineRenderer::SetPrimaryTexture(std::shared_ptr<Texture> tex) {
    m_PrimaryRender->OwnMaterial()->SetMainTexture(std::move(tex));
}

void CustomLineRenderer::SetSecondaryTexture(std::shared_ptr<Texture> tex) {
    if (m_SecondaryRender) m_SecondaryRender->OwnMaterial()->SetMainTexture(std::move(tex));
}

void CustomLineRenderer::ForceMaterialBelow(std::shared_ptr<Material> material) {
    m_PrimaryRender->SetMaterial(std::move(material));
    SetSorting("BehindCharacter", 0);
}

void CustomLineRenderer::ForceBaffo() {
    SetSorting("Baffi", kMoustacheOrder);
}

void CustomLineRenderer::SetSorting(std::string_view layer, int order) {
    for (const auto& renderer : {m_PrimaryRender, m_SecondaryRender}) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(layer);
        renderer->sortingOrder = order;
    }
}

NegativeMeshHandler& CustomLineRenderer::NextPiece() {
    // The index starts at -1, so the pieces are used in the order 0, 1, 2, 0. A fourth cut takes
    // the first piece again without asking whether it is still in use.
    currentPoolObjectIndex = (currentPoolObjectIndex + 1) % kPoolSize;
    Ref<NegativeMeshHandler>& piece = ObjectPool[currentPoolObjectIndex];
    if (!piece) {
        // Made on demand: most of a head's 423 pieces are never needed.
        const Ref<SceneObject> object = CreateObject(Concat(currentPoolObjectIndex, '_', Owner().Name()));
        // The piece becomes a sibling of the ribbon, not its child, so moving the ribbon does not
        // drag it along.
        object->SetParent(Owner().Parent());
        piece = object->AddComponent<NegativeMeshHandler>();
        piece->SetPosition(Owner().Position2D());
    }
    return *piece;
}

void CustomLineRenderer::CutMesh(int skeletonIndex, float scale) {
    // The ribbon's own points are not shortened here; only the cut data is trimmed, then moved
    // into the piece.
    CutData cut;
    cut.Init(GetSkeletonCount());
    cut.Set(Primary());
    cut.KeepTip(skeletonIndex);
    LockRenderer::ShowWater(cut.mesh.colors, ColorMultiplier);
    NextPiece().Drop(std::move(cut), *m_PrimaryRender, scale);
}

void CustomLineRenderer::ShowSkeletonPoints() const {
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
    constexpr float kWidth = 0.03f;
    const Ref<SceneObject> object = CreateObject("Skeleton points");
    CustomLineRenderer& line = *object->AddComponent<CustomLineRenderer>();
    line.SetSkeletonPointsCount(GetSkeletonCount());
    line.SetTriangleIndexes(GetSkeletonCount());
    for (int i = 0; i < GetSkeletonCount(); ++i)
        line.m_SkeletonPoints[i] = {GetSkeletonWorldPosition(i), kYellow, kWidth};
    // The points were written directly, without SetPosition raising the flag, so colours and
    // vertices are brought up to date by hand.
    line.ApplyNewMeshColors();
    line.UpdateVertices();
    line.SetSorting("UI", 0);
    Destroy(object);
}

void CustomLineRenderer::PrintMesh(const Mesh& mesh) const {
    LogMessage("Name: ", Owner().Name());
    for (int i = 0; i < std::ssize(mesh.vertices); ++i) PrintSingleVertexData(i, mesh);
}

void CustomLineRenderer::PrintSingleVertexData(int index, const Mesh& mesh) const {
    const Vec3 vertex = mesh.vertices.at(index);
    LogMessage("_________Vertice: ", index);
    LogMessage("Coordinate : ", vertex.x, ", ", vertex.y, ", ", vertex.z);
    // Needs a colour for every vertex, as an index out of range is not tolerated here.
    PrintColor(mesh.colors.at(index));
}

void CustomLineRenderer::PrintSkeletonData() const {
    for (int i = 0; i < GetSkeletonCount(); ++i) PrintSingleSkeletonData(i);
}

void CustomLineRenderer::PrintSingleSkeletonData(int index) const {
    LogMessage("_________Skeleton: ", index);
    PrintColor(m_SkeletonPoints.at(index).color);
}

}  // namespace ringlets
